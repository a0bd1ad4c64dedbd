// FullScreenShow: one full-screen ad on the sandbox's screen. It sends the
// network's notifications in order — showed, impression, (clicked), the
// reward once watched to the end, dismissed, paid — ends itself after the
// view time (or at the close button), and bends that order as the unit's
// field-failure switches ask.
#pragma once

#include <memory>

#include "admob/AdMobSandboxSettings.h"
#include "admob/FullScreenAd.h"
#include "adsandbox/TestAdScreen.h"

namespace engine::admob {

class SandboxAdMob;
class SandboxFullScreenAd;

class FullScreenShow : public std::enable_shared_from_this<FullScreenShow> {
public:
    FullScreenShow(std::weak_ptr<SandboxAdMob> sdk, std::shared_ptr<SandboxFullScreenAd> ad,
                   AdMobUnitSettings unit, RewardHandler onUserEarnedReward);

    // Call once, right after construction (it schedules through a weak self).
    void Start(bool selfClosing);
    // The close button.
    void Close();
    bool ended() const { return ended_; }
    TestAdView View() const;

private:
    bool IsRewarded() const;
    void Complete();
    void End();
    void QueuePaid();

    std::weak_ptr<SandboxAdMob> sdk_;
    std::shared_ptr<SandboxFullScreenAd> ad_;
    AdMobUnitSettings unit_;
    RewardHandler onUserEarnedReward_;
    double startedAt_ = 0.0;
    bool selfClosing_ = true;
    bool watched_ = false;
    bool ended_ = false;
};

}  // namespace engine::admob
