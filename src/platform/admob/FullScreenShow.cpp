#include "admob/FullScreenShow.h"

#include <algorithm>

#include "admob/SandboxAdMob.h"
#include "admob/SandboxFullScreenAd.h"
#include "runtime/Engine.h"

namespace engine::admob {

namespace {

double Now() {
    return Engine::Get().time().unscaledTime;
}

}  // namespace

FullScreenShow::FullScreenShow(std::weak_ptr<SandboxAdMob> sdk,
                               std::shared_ptr<SandboxFullScreenAd> ad, AdMobUnitSettings unit,
                               RewardHandler onUserEarnedReward)
    : sdk_(std::move(sdk)),
      ad_(std::move(ad)),
      unit_(std::move(unit)),
      onUserEarnedReward_(std::move(onUserEarnedReward)) {
    if (!(unit_.viewSeconds > 0.0f)) unit_.viewSeconds = 0.0f;
}

bool FullScreenShow::IsRewarded() const {
    return ad_->format() == AdFormat::Rewarded;
}

void FullScreenShow::Start(bool selfClosing) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    startedAt_ = Now();
    selfClosing_ = selfClosing;
    ad_->Queue([](const FullScreenContentCallbacks& c) {
        if (c.onAdShowedFullScreenContent) c.onAdShowedFullScreenContent();
    });
    ad_->Queue([](const FullScreenContentCallbacks& c) {
        if (c.onAdImpression) c.onAdImpression();
    });
    if (unit_.click) {
        ad_->Queue([](const FullScreenContentCallbacks& c) {
            if (c.onAdClicked) c.onAdClicked();
        });
    }
    if (unit_.paidBeforeDismiss) QueuePaid();

    // Sent to the background, or closed by the user, half-way through.
    bool endsEarly =
        unit_.backgroundMidAd || (IsRewarded() && unit_.rewardedOutcome == "closed_early");
    std::weak_ptr<FullScreenShow> weak = weak_from_this();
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

void FullScreenShow::Complete() {
    if (ended_ || watched_) return;
    watched_ = true;
    if (IsRewarded() && !unit_.rewardNever && !unit_.rewardAfterDismiss)
        ad_->QueueReward(onUserEarnedReward_);
    if (selfClosing_) End();
}

void FullScreenShow::Close() {
    if (!ended_) End();
}

void FullScreenShow::End() {
    if (ended_) return;
    ended_ = true;
    if (!unit_.dismissNever) {
        ad_->Queue([](const FullScreenContentCallbacks& c) {
            if (c.onAdDismissedFullScreenContent) c.onAdDismissedFullScreenContent();
        });
    }
    if (IsRewarded() && watched_ && unit_.rewardAfterDismiss && !unit_.rewardNever) {
        ad_->QueueReward(onUserEarnedReward_);
    }
    if (!unit_.paidBeforeDismiss) QueuePaid();
    // Last: the sandbox may drop its hold on this show.
    if (auto sdk = sdk_.lock()) sdk->EndShow(this);
}

void FullScreenShow::QueuePaid() {
    AdValue value;
    value.valueMicros = unit_.revenueMicros;
    value.currencyCode = unit_.currency;
    value.precision = static_cast<PrecisionType>(std::clamp(unit_.precision, 0, 3));
    ad_->Queue([value](const FullScreenContentCallbacks& c) {
        if (c.onPaidEvent) c.onPaidEvent(value);
    });
}

TestAdView FullScreenShow::View() const {
    TestAdView view;
    view.network = "AdMob";
    view.kind = AdFormatName(ad_->format());
    view.unitId = ad_->adUnitId();
    view.rewarded = IsRewarded();
    view.watched = watched_;
    double left = startedAt_ + unit_.viewSeconds - Now();
    view.secondsLeft = static_cast<float>(std::max(left, 0.0));
    return view;
}

}  // namespace engine::admob
