// FullScreenShow: one full-screen AdMob ad on the sandbox's screen. The
// shared show (adsandbox::TestAdShow) runs it; this says how each notice
// reaches the ad's callbacks — shown is showed then impression, paid
// carries the unit's AdValue — and what the screen shows.
#pragma once

#include <memory>

#include "admob/AdMobSandboxSettings.h"
#include "admob/FullScreenAd.h"
#include "adsandbox/TestAdShow.h"

namespace engine::admob {

class SandboxAdMob;
class SandboxFullScreenAd;

class FullScreenShow final : public adsandbox::TestAdShow {
public:
    FullScreenShow(std::weak_ptr<SandboxAdMob> sdk, std::shared_ptr<SandboxFullScreenAd> ad,
                   const AdMobUnitSettings& unit, RewardHandler onUserEarnedReward);

    TestAdView View() const;

private:
    void Send(Notice notice) override;
    void Ended() override;

    std::weak_ptr<SandboxAdMob> sdk_;
    std::shared_ptr<SandboxFullScreenAd> ad_;
    AdValue paid_;
    RewardHandler onUserEarnedReward_;
};

}  // namespace engine::admob
