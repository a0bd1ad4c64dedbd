// SandboxBannerView: a banner view of the sandbox. It keeps the last
// request's extras (what the network saw: consent pairs, collapsible ones),
// answers each load after the unit's latency, and counts one impression and
// paid event per loaded ad, once it is visible.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "admob/BannerView.h"

namespace engine::admob {

class SandboxAdMob;

class SandboxBannerView final : public BannerView,
                                public std::enable_shared_from_this<SandboxBannerView> {
public:
    SandboxBannerView(std::weak_ptr<SandboxAdMob> sdk, std::string adUnitId, AdSize size,
                      AdPosition position);

    const std::string& adUnitId() const override { return adUnitId_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }
    void SetCallbacks(BannerCallbacks callbacks) override {
        std::lock_guard lock(callbacksMutex_);
        callbacks_ = std::move(callbacks);
    }
    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override { visible_ = false; }
    bool IsVisible() const override { return visible_; }
    const ResponseInfo& responseInfo() const override { return responseInfo_; }
    void Destroy() override { destroyed_ = true; }

    bool destroyed() const { return destroyed_; }
    bool loading() const { return loading_; }
    bool loaded() const { return loaded_; }
    const AdRequest& lastRequest() const { return lastRequest_; }
    // The request of the ad on show (a newer load in flight leaves it up).
    const AdRequest& loadedRequest() const { return loadedRequest_; }

private:
    BannerCallbacks Callbacks() const {
        std::lock_guard lock(callbacksMutex_);
        return callbacks_;
    }
    void FinishLoad(std::uint64_t serial, std::optional<AdError> error);
    void Impress();
    void Queue(std::function<void(const BannerCallbacks&)> notify);

    std::weak_ptr<SandboxAdMob> sdk_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    BannerCallbacks callbacks_;
    AdRequest lastRequest_;
    AdRequest loadedRequest_;
    ResponseInfo responseInfo_;
    std::uint64_t loadSerial_ = 0;
    bool visible_ = true;  // a view shows itself once loaded unless hidden
    bool loading_ = false;
    bool loaded_ = false;
    bool impressed_ = false;
    // Read where the ad's events are raised, which may be the SDK's own thread.
    std::atomic<bool> destroyed_{false};
    mutable std::mutex callbacksMutex_;
};

}  // namespace engine::admob
