/*
 * Holds one loaded ad's state and carries its events back to the adapter. A show goes to the
 * sandbox, which gets the ad itself; notifications take the other way, through the sandbox's
 * Deliver, and look up the callbacks only when they run. The ad holds the sandbox weakly, so once
 * that is gone, shows and notifications do nothing.
 */
#include "admob/SandboxFullScreenAd.h"

#include "admob/SandboxAdMob.h"
#include "device/DeviceClock.h"

namespace engine::admob {

SandboxFullScreenAd::SandboxFullScreenAd(std::weak_ptr<SandboxAdMob> sdk, AdFormat format,
                                         std::string adUnitId, ResponseInfo info, Reward reward,
                                         std::int64_t loadedAtMillis)
    : sdk_(std::move(sdk)),
      format_(format),
      adUnitId_(std::move(adUnitId)),
      responseInfo_(std::move(info)),
      reward_(std::move(reward)),
      loadedAtMillis_(loadedAtMillis) {}

bool SandboxFullScreenAd::IsExpired() const {
    if (format_ != AdFormat::AppOpen) return false;
    auto sdk = sdk_.lock();
    double expiry = sdk ? sdk->settings().appOpenExpirySeconds : 4.0 * 3600.0;
    // Milliseconds become seconds: loaded at 1,000 and now at 14,401,000 gives 14,400 s, which has
    // just expired under the four-hour fallback.
    double ageSeconds =
        static_cast<double>(DeviceClock::Current().UtcMillis() - loadedAtMillis_) / 1000.0;
    return ageSeconds >= expiry;
}

bool SandboxFullScreenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && !sdk_.expired() && !IsExpired();
}

void SandboxFullScreenAd::Show(RewardHandler onUserEarnedReward) {
    auto sdk = sdk_.lock();
    if (!sdk || destroyed_) return;
    sdk->ShowFullScreenAd(shared_from_this(), std::move(onUserEarnedReward));
}

void SandboxFullScreenAd::Queue(std::function<void(const FullScreenContentCallbacks&)> notify) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // The captured `self` keeps the ad alive until delivery; `destroyed_` is tested there, so a
    // Destroy after queueing still silences it.
    sdk->Deliver([self = shared_from_this(), notify = std::move(notify)] {
        if (self->destroyed_) return;
        FullScreenContentCallbacks callbacks = self->Callbacks();
        notify(callbacks);
    });
}

void SandboxFullScreenAd::QueueReward(RewardHandler handler) {
    auto sdk = sdk_.lock();
    // An empty handler queues nothing, since calling an empty std::function would throw.
    if (!sdk || !handler) return;
    sdk->Deliver([self = shared_from_this(), handler = std::move(handler)] {
        if (!self->destroyed_) handler(self->reward_);
    });
}

void SandboxFullScreenAd::QueueShowFailure(int code, std::string message) {
    AdError error;
    error.code = code;
    error.message = std::move(message);
    error.responseInfo = responseInfo_;
    Queue([error](const FullScreenContentCallbacks& c) {
        if (c.onAdFailedToShowFullScreenContent) c.onAdFailedToShowFullScreenContent(error);
    });
}

}  // namespace engine::admob
