/*
 * Connects the shared test show to one AdMob ad. Each notice from the show becomes one or more
 * calls queued on the ad, which the ad later makes with its callbacks; a callback that isn't set
 * is skipped. When the show ends, it reports itself to the SDK.
 */
#include "admob/FullScreenShow.h"

#include <algorithm>

#include "admob/SandboxAdMob.h"
#include "admob/SandboxFullScreenAd.h"

namespace engine::admob {

namespace {

AdValue PaidValue(const AdMobUnitSettings& unit) {
    AdValue value;
    value.valueMicros = unit.revenueMicros;
    value.currencyCode = unit.currency;
    // Keeps a configured number inside PrecisionType: 7 becomes Precise and -1 Unknown.
    value.precision = static_cast<PrecisionType>(std::clamp(unit.precision, 0, 3));
    return value;
}

}  // namespace

// The base is initialised before the members, so the format is read from `ad` before it is moved
// into ad_.
FullScreenShow::FullScreenShow(std::weak_ptr<SandboxAdMob> sdk,
                               std::shared_ptr<SandboxFullScreenAd> ad,
                               const AdMobUnitSettings& unit, RewardHandler onUserEarnedReward)
    : TestAdShow(unit, ad->format() == AdFormat::Rewarded),
      sdk_(std::move(sdk)),
      ad_(std::move(ad)),
      paid_(PaidValue(unit)),
      onUserEarnedReward_(std::move(onUserEarnedReward)) {}

void FullScreenShow::Send(Notice notice) {
    switch (notice) {
        case Notice::Shown:
            ad_->Queue([](const FullScreenContentCallbacks& c) {
                if (c.onAdShowedFullScreenContent) c.onAdShowedFullScreenContent();
            });
            // Queued separately, after the showed notice, to keep that order.
            ad_->Queue([](const FullScreenContentCallbacks& c) {
                if (c.onAdImpression) c.onAdImpression();
            });
            break;
        case Notice::Clicked:
            ad_->Queue([](const FullScreenContentCallbacks& c) {
                if (c.onAdClicked) c.onAdClicked();
            });
            break;
        case Notice::Reward:
            ad_->QueueReward(onUserEarnedReward_);
            break;
        case Notice::Dismissed:
            ad_->Queue([](const FullScreenContentCallbacks& c) {
                if (c.onAdDismissedFullScreenContent) c.onAdDismissedFullScreenContent();
            });
            break;
        case Notice::Paid:
            // The lambda holds its own copy of the value, so it doesn't need this show to exist
            // when it runs.
            ad_->Queue([value = paid_](const FullScreenContentCallbacks& c) {
                if (c.onPaidEvent) c.onPaidEvent(value);
            });
            break;
    }
}

// The weak pointer doesn't keep the SDK alive; once it is gone there is nobody to tell.
void FullScreenShow::Ended() {
    if (auto sdk = sdk_.lock()) sdk->EndShow(this);
}

TestAdView FullScreenShow::View() const {
    TestAdView view = BaseView();
    view.network = "AdMob";
    view.kind = AdFormatName(ad_->format());
    view.unitId = ad_->adUnitId();
    return view;
}

}  // namespace engine::admob
