// MaxFullScreenShow: one full-screen MAX ad on the sandbox's screen. The
// shared show (adsandbox::TestAdShow) runs it; this says how each notice
// reaches the format's events — displayed, clicked, received reward,
// hidden, revenue paid, each with the ad's info — and what the screen
// shows.
#pragma once

#include <memory>

#include "adsandbox/TestAdShow.h"
#include "applovin/MaxSandboxSettings.h"
#include "applovin/MaxTypes.h"

namespace engine::applovin {

class SandboxMax;

class MaxFullScreenShow final : public adsandbox::TestAdShow {
public:
    MaxFullScreenShow(std::weak_ptr<SandboxMax> sdk, MaxAdFormat format, MaxAdInfo info,
                      const MaxUnitSettings& unit);

    TestAdView View() const;

private:
    void Send(Notice notice) override;
    void Ended() override;

    std::weak_ptr<SandboxMax> sdk_;
    MaxAdFormat format_;
    MaxAdInfo info_;
    MaxReward reward_;
};

}  // namespace engine::applovin
