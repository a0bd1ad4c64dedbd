/*
 * Simulates one banner slot, from load to impression, revenue and clicks. LoadAd starts a timer
 * that ends in FinishLoad, and a fill on a visible view goes on to Impress; on a hidden one the
 * impression waits for Show. Events pass through Queue, which hands them to the sandbox's delivery
 * route and drops them if the view has been destroyed by then.
 */
#include "admob/SandboxBannerView.h"

#include <algorithm>

#include "admob/LoadDecision.h"
#include "admob/SandboxAdMob.h"

namespace engine::admob {

SandboxBannerView::SandboxBannerView(std::weak_ptr<SandboxAdMob> sdk, std::string adUnitId,
                                     AdSize size, AdPosition position)
    : sdk_(std::move(sdk)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void SandboxBannerView::LoadAd(const AdRequest& request) {
    auto sdk = sdk_.lock();
    // A load on a destroyed view, or after the sandbox is gone, is neither recorded nor answered.
    if (!sdk || destroyed_) return;
    sdk->RecordRequest(AdFormat::Banner, adUnitId_, request);
    lastRequest_ = request;
    // loaded_ is left alone, so the current ad stays up while the new load runs.
    loading_ = true;
    // A newer load replaces the one in flight.
    std::uint64_t serial = ++loadSerial_;
    LoadDecision decision = LoadDecision::For(sdk->settings(), adUnitId_, AdFormat::Banner);
    std::weak_ptr<SandboxBannerView> weak = weak_from_this();
    sdk->After(decision.latencySeconds, [weak, serial, error = decision.error] {
        if (auto view = weak.lock()) view->FinishLoad(serial, error);
    });
}

void SandboxBannerView::FinishLoad(std::uint64_t serial, std::optional<AdError> error) {
    auto sdk = sdk_.lock();
    // Two quick loads get serials 1 and 2. When the first timer fires loadSerial_ is already 2, so
    // that load ends without a callback and loading_ stays true for the second.
    if (!sdk || destroyed_ || serial != loadSerial_) return;
    loading_ = false;
    if (error) {
        // A failed load also ends the loaded state of an earlier ad, so the view is no longer
        // listed as shown.
        loaded_ = false;
        Queue([error = *error](const BannerCallbacks& c) {
            if (c.onAdFailedToLoad) c.onAdFailedToLoad(error);
        });
        return;
    }
    loaded_ = true;
    // Each fill earns its own impression.
    impressed_ = false;
    // Only the newest load answers, so the last request is this ad's.
    loadedRequest_ = lastRequest_;
    responseInfo_ = sdk->NewResponseInfo(adUnitId_);
    Queue([](const BannerCallbacks& c) {
        if (c.onAdLoaded) c.onAdLoaded();
    });
    if (visible_) Impress();
}

void SandboxBannerView::Show() {
    if (destroyed_) return;
    visible_ = true;
    // The impressed_ check keeps repeated Hide and Show calls from counting the same ad twice.
    if (loaded_ && !impressed_) Impress();
}

void SandboxBannerView::Impress() {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    impressed_ = true;
    AdMobUnitSettings unit;
    if (const AdMobUnitSettings* found = sdk->settings().FindUnit(adUnitId_)) unit = *found;
    Queue([](const BannerCallbacks& c) {
        if (c.onAdImpression) c.onAdImpression();
    });
    // The setting is a plain integer, so it is clamped before the cast: 7 becomes 3 and -1 becomes
    // 0.
    AdValue value{unit.revenueMicros, unit.currency,
                  static_cast<PrecisionType>(std::clamp(unit.precision, 0, 3))};
    Queue([value](const BannerCallbacks& c) {
        if (c.onPaidEvent) c.onPaidEvent(value);
    });
    if (unit.click) {
        // A tap opens the ad's page over the game, and the user comes back.
        Queue([](const BannerCallbacks& c) {
            if (c.onAdClicked) c.onAdClicked();
        });
        Queue([](const BannerCallbacks& c) {
            if (c.onAdOpened) c.onAdOpened();
        });
        Queue([](const BannerCallbacks& c) {
            if (c.onAdClosed) c.onAdClosed();
        });
    }
}

void SandboxBannerView::Queue(std::function<void(const BannerCallbacks&)> notify) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // The strong pointer keeps the view alive until the event is raised, so only Destroy, not
    // letting go of the view, silences what is queued.
    sdk->Deliver([self = shared_from_this(), notify = std::move(notify)] {
        if (self->destroyed_) return;
        // Handlers are read at delivery, so ones set after queueing still count. They are copied
        // under the lock and run outside it, which lets a handler call SetCallbacks without
        // deadlock.
        BannerCallbacks callbacks = self->Callbacks();
        notify(callbacks);
    });
}

}  // namespace engine::admob
