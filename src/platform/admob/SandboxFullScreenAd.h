// SandboxFullScreenAd: a full-screen ad the sandbox loaded. It remembers
// when it loaded (app-open ads expire), whether it was shown (an ad shows
// once) and the adapter's callbacks; its notifications are queued through
// the sandbox and dropped once the ad is destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "admob/FullScreenAd.h"

namespace engine::admob {

class SandboxAdMob;

class SandboxFullScreenAd final : public FullScreenAd,
                                  public std::enable_shared_from_this<SandboxFullScreenAd> {
public:
    SandboxFullScreenAd(std::weak_ptr<SandboxAdMob> sdk, AdFormat format, std::string adUnitId,
                        ResponseInfo info, Reward reward, std::int64_t loadedAtMillis);

    AdFormat format() const override { return format_; }
    const std::string& adUnitId() const override { return adUnitId_; }
    const ResponseInfo& responseInfo() const override { return responseInfo_; }
    Reward reward() const override { return reward_; }
    bool CanShowAd() const override;
    void SetCallbacks(FullScreenContentCallbacks callbacks) override {
        std::lock_guard lock(callbacksMutex_);
        callbacks_ = std::move(callbacks);
    }
    using FullScreenAd::Show;
    void Show(RewardHandler onUserEarnedReward) override;
    void Destroy() override { destroyed_ = true; }

    bool shown() const { return shown_; }
    bool destroyed() const { return destroyed_; }
    void MarkShown() { shown_ = true; }
    std::int64_t loadedAtMillis() const { return loadedAtMillis_; }
    // App-open ads only: older than the sandbox's expiry.
    bool IsExpired() const;

    // Queues one notification to the adapter's callbacks (a copy, so that a
    // callback may replace them or drop the ad).
    void Queue(std::function<void(const FullScreenContentCallbacks&)> notify);
    void QueueReward(RewardHandler handler);
    void QueueShowFailure(int code, std::string message);

private:
    FullScreenContentCallbacks Callbacks() const {
        std::lock_guard lock(callbacksMutex_);
        return callbacks_;
    }
    std::weak_ptr<SandboxAdMob> sdk_;
    AdFormat format_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
    Reward reward_;
    std::int64_t loadedAtMillis_;
    FullScreenContentCallbacks callbacks_;
    bool shown_ = false;
    // Read where the ad's events are raised, which may be the SDK's own thread.
    std::atomic<bool> destroyed_{false};
    mutable std::mutex callbacksMutex_;
};

}  // namespace engine::admob
