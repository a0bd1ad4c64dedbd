#include "applovin/MaxFullScreenShow.h"

#include <algorithm>

#include "applovin/SandboxMax.h"
#include "runtime/Engine.h"

namespace engine::applovin {

namespace {

double Now() {
    return Engine::Get().time().unscaledTime;
}

}  // namespace

MaxFullScreenShow::MaxFullScreenShow(std::weak_ptr<SandboxMax> sdk, MaxAdFormat format,
                                     MaxAdInfo info, MaxUnitSettings unit)
    : sdk_(std::move(sdk)), format_(format), info_(std::move(info)), unit_(std::move(unit)) {
    if (!(unit_.viewSeconds > 0.0f)) unit_.viewSeconds = 0.0f;
}

void MaxFullScreenShow::Start(bool selfClosing) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    startedAt_ = Now();
    selfClosing_ = selfClosing;
    Send(Notice::Displayed);
    if (unit_.click) Send(Notice::Clicked);
    if (unit_.paidBeforeDismiss) Send(Notice::RevenuePaid);

    // Sent to the background, or closed by the user, half-way through.
    bool endsEarly =
        unit_.backgroundMidAd || (IsRewarded() && unit_.rewardedOutcome == "closed_early");
    std::weak_ptr<MaxFullScreenShow> weak = weak_from_this();
    if (endsEarly) {
        sdk->After(unit_.viewSeconds / 2.0f, [weak] {
            if (auto show = weak.lock()) show->End();
        });
    } else {
        sdk->After(unit_.viewSeconds, [weak] {
            if (auto show = weak.lock()) show->Complete();
        });
    }
}

void MaxFullScreenShow::Complete() {
    if (ended_ || watched_) return;
    watched_ = true;
    if (IsRewarded() && !unit_.rewardNever && !unit_.rewardAfterDismiss) Send(Notice::Reward);
    if (selfClosing_) End();
}

void MaxFullScreenShow::Close() {
    if (!ended_) End();
}

void MaxFullScreenShow::End() {
    if (ended_) return;
    ended_ = true;
    if (!unit_.dismissNever) Send(Notice::Hidden);
    if (IsRewarded() && watched_ && unit_.rewardAfterDismiss && !unit_.rewardNever)
        Send(Notice::Reward);
    if (!unit_.paidBeforeDismiss) Send(Notice::RevenuePaid);
    // Last: the sandbox may drop its hold on this show.
    if (auto sdk = sdk_.lock()) sdk->EndShow(this);
}

void MaxFullScreenShow::Send(Notice notice) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    MaxReward reward{unit_.rewardLabel, unit_.rewardAmount};
    sdk->Deliver([notice, format = format_, info = info_, reward](SandboxMax& max) {
        FullScreenAdEvents& events = max.fullScreenEvents(format);
        const std::string& unit = info.adUnitIdentifier;
        switch (notice) {
            case Notice::Displayed:
                events.OnAdDisplayed.Invoke(unit, info);
                break;
            case Notice::Clicked:
                events.OnAdClicked.Invoke(unit, info);
                break;
            case Notice::Reward:
                events.OnAdReceivedReward.Invoke(unit, reward, info);
                break;
            case Notice::Hidden:
                events.OnAdHidden.Invoke(unit, info);
                break;
            case Notice::RevenuePaid:
                events.OnAdRevenuePaid.Invoke(unit, info);
                break;
        }
    });
}

TestAdView MaxFullScreenShow::View() const {
    TestAdView view;
    view.network = "AppLovin";
    view.kind = MaxAdFormatName(format_);
    view.unitId = info_.adUnitIdentifier;
    view.placement = info_.placement;
    view.rewarded = IsRewarded();
    view.watched = watched_;
    double left = startedAt_ + unit_.viewSeconds - Now();
    view.secondsLeft = static_cast<float>(std::max(left, 0.0));
    return view;
}

}  // namespace engine::applovin
