/*
 * Gives out a native ad's content and reports its events. The first RegisterView on a live ad
 * starts the sequence, and each event goes through Queue to the sandbox's Deliver, which runs it
 * against a fresh copy of the callbacks.
 */
#include "admob/SandboxNativeAd.h"

#include "admob/SandboxAdMob.h"

namespace engine::admob {

SandboxNativeAd::SandboxNativeAd(std::weak_ptr<SandboxAdMob> sdk, std::string adUnitId,
                                 NativeAdContent content, ResponseInfo info,
                                 NativeAdCallbacks callbacks, bool clicks)
    : sdk_(std::move(sdk)),
      adUnitId_(std::move(adUnitId)),
      content_(std::move(content)),
      responseInfo_(std::move(info)),
      callbacks_(std::move(callbacks)),
      clicks_(clicks) {}

std::optional<NativeAdContent> SandboxNativeAd::TakeContent() {
    if (taken_ || destroyed_) return std::nullopt;
    taken_ = true;
    // Returns a copy, so `content_` stays; `taken_` alone turns a second call into nullopt.
    return content_;
}

void SandboxNativeAd::RegisterView(NativeAdComponent component, const std::string& viewName) {
    if (destroyed_) return;
    views_.emplace_back(component, viewName);
    if (impressed_) return;
    // Later views are still recorded, but three registered elements give one impression.
    impressed_ = true;
    Queue([](const NativeAdCallbacks& c) {
        if (c.onAdImpression) c.onAdImpression();
    });
    // Queued one by one after the impression, in the order clicked, opened, closed; a destroy in
    // between drops the rest.
    if (!clicks_) return;
    Queue([](const NativeAdCallbacks& c) {
        if (c.onAdClicked) c.onAdClicked();
    });
    Queue([](const NativeAdCallbacks& c) {
        if (c.onAdOpened) c.onAdOpened();
    });
    Queue([](const NativeAdCallbacks& c) {
        if (c.onAdClosed) c.onAdClosed();
    });
}

void SandboxNativeAd::Queue(std::function<void(const NativeAdCallbacks&)> notify) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    sdk->Deliver([self = shared_from_this(), notify = std::move(notify)] {
        if (self->destroyed_) return;
        NativeAdCallbacks callbacks = self->Callbacks();
        notify(callbacks);
    });
}

}  // namespace engine::admob
