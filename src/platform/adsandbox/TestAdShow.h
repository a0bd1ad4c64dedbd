// TestAdShow: one full-screen test ad on a sandbox network's screen, from
// its show to its end. It sends the notices in the order both networks use
// — shown, (clicked), the reward once watched to the end, dismissed, paid —
// ends itself after the view time (or at the close button), ends at half
// the view time when the unit is backgrounded or a rewarded ad is closed
// early, and bends that order as the unit's field-failure switches ask.
// Each network says how a notice reaches its adapter and what the screen
// shows.
#pragma once

#include <memory>

#include "adsandbox/SandboxSettings.h"
#include "adsandbox/TestAdScreen.h"

namespace engine::adsandbox {

class TestAdShow : public std::enable_shared_from_this<TestAdShow> {
public:
    enum class Notice { Shown, Clicked, Reward, Dismissed, Paid };

    TestAdShow(const UnitSettings& unit, bool rewarded);
    virtual ~TestAdShow() = default;

    // Call once, right after construction (it schedules through a weak self).
    void Start(bool selfClosing);
    // The close button.
    void Close();
    bool ended() const { return ended_; }

protected:
    // Queues one notice to the network's adapter.
    virtual void Send(Notice notice) = 0;
    // The show is over: the network may drop its hold on it (called last).
    virtual void Ended() = 0;
    // What the screen shows, but for the network's own fields (network,
    // kind, unit, placement).
    TestAdView BaseView() const;
    bool IsRewarded() const { return rewarded_; }

private:
    void Complete();
    void End();

    UnitSettings unit_;
    bool rewarded_;
    double startedAt_ = 0.0;
    bool selfClosing_ = true;
    bool watched_ = false;
    bool ended_ = false;
};

}  // namespace engine::adsandbox
