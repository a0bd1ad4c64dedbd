/*
 * Plays one ad on real-time timers. Start sends the opening notices and books a single timer,
 * which leads to Complete after the full view time or to End at half of it. Complete marks the ad
 * watched, then ends it or leaves it up until Close. Timer and close button meet in End, where
 * ended_ lets the closing notices go out once.
 */
#include "adsandbox/TestAdShow.h"

#include <algorithm>

#include "adsandbox/RealTime.h"

namespace engine::adsandbox {

TestAdShow::TestAdShow(const UnitSettings& unit, bool rewarded) : unit_(unit), rewarded_(rewarded) {
    // Written as a negation so that NaN, which fails every comparison, becomes zero along with
    // negative times.
    if (!(unit_.viewSeconds > 0.0f)) unit_.viewSeconds = 0.0f;
}

void TestAdShow::Start(bool selfClosing) {
    startedAt_ = RealNow();
    selfClosing_ = selfClosing;
    Send(Notice::Shown);
    if (unit_.click) Send(Notice::Clicked);
    if (unit_.paidBeforeDismiss) Send(Notice::Paid);

    // Sent to the background, or closed by the user, half-way through.
    bool endsEarly =
        unit_.backgroundMidAd || (IsRewarded() && unit_.rewardedOutcome == "closed_early");
    std::weak_ptr<TestAdShow> weak = weak_from_this();
    if (endsEarly) {
        // With a 30 second view, End comes at 15; Complete has not run, so watched_ is still false
        // and no reward goes out.
        AfterRealSeconds(unit_.viewSeconds / 2.0f, [weak] {
            if (auto show = weak.lock()) show->End();
        });
    } else {
        AfterRealSeconds(unit_.viewSeconds, [weak] {
            if (auto show = weak.lock()) show->Complete();
        });
    }
}

void TestAdShow::Complete() {
    // The timer still fires when Close came first, and must not send a reward then.
    if (ended_ || watched_) return;
    watched_ = true;
    if (IsRewarded() && !unit_.rewardNever && !unit_.rewardAfterDismiss) Send(Notice::Reward);
    if (selfClosing_) End();
}

void TestAdShow::Close() {
    if (!ended_) End();
}

void TestAdShow::End() {
    if (ended_) return;
    ended_ = true;
    if (!unit_.dismissNever) Send(Notice::Dismissed);
    const bool lateReward =
        IsRewarded() && watched_ && unit_.rewardAfterDismiss && !unit_.rewardNever;
    const bool latePaid = !unit_.paidBeforeDismiss;
    if (unit_.lateNoticeSeconds > 0.0f) {
        // The show keeps itself alive until its trailing notices are out.
        std::shared_ptr<TestAdShow> self = shared_from_this();
        AfterRealSeconds(unit_.lateNoticeSeconds, [self, lateReward, latePaid] {
            if (lateReward) self->Send(Notice::Reward);
            if (latePaid) self->Send(Notice::Paid);
        });
    } else {
        if (lateReward) Send(Notice::Reward);
        if (latePaid) Send(Notice::Paid);
    }
    // Last: the network may drop its hold on this show.
    Ended();
}

TestAdView TestAdShow::BaseView() const {
    TestAdView view;
    view.rewarded = IsRewarded();
    view.watched = watched_;
    // Started at 100 with 30 seconds to view, a call at 112 leaves 18; at 135 the -5 is raised to
    // 0.
    double left = startedAt_ + unit_.viewSeconds - RealNow();
    view.secondsLeft = static_cast<float>(std::max(left, 0.0));
    return view;
}

}  // namespace engine::adsandbox
