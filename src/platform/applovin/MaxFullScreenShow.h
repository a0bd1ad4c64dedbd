// MaxFullScreenShow: one full-screen ad on the sandbox's screen. It sends
// the network's notifications in order — displayed, (clicked), the reward
// once watched to the end, hidden, revenue paid — ends itself after the
// view time (or at the close button), and bends that order as the unit's
// field-failure switches ask.
#pragma once

#include <memory>
#include <string>

#include "applovin/MaxSandboxSettings.h"
#include "applovin/MaxTypes.h"
#include "adsandbox/TestAdScreen.h"

namespace engine::applovin {

class SandboxMax;

class MaxFullScreenShow : public std::enable_shared_from_this<MaxFullScreenShow> {
public:
    MaxFullScreenShow(std::weak_ptr<SandboxMax> sdk, MaxAdFormat format, MaxAdInfo info,
                      MaxUnitSettings unit);

    // Call once, right after construction (it schedules through a weak self).
    void Start(bool selfClosing);
    // The close button.
    void Close();
    bool ended() const { return ended_; }
    TestAdView View() const;

private:
    enum class Notice { Displayed, Clicked, Reward, Hidden, RevenuePaid };

    bool IsRewarded() const { return format_ == MaxAdFormat::Rewarded; }
    void Complete();
    void End();
    void Send(Notice notice);

    std::weak_ptr<SandboxMax> sdk_;
    MaxAdFormat format_;
    MaxAdInfo info_;
    MaxUnitSettings unit_;
    double startedAt_ = 0.0;
    bool selfClosing_ = true;
    bool watched_ = false;
    bool ended_ = false;
};

}  // namespace engine::applovin
