// SandboxNativeAd: a native ad of the sandbox, with the content from the
// settings. The content is handed out once; the first registered display
// element counts the impression (and the click, when the unit clicks).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "admob/NativeAd.h"

namespace engine::admob {

class SandboxAdMob;

class SandboxNativeAd final : public NativeAd,
                              public std::enable_shared_from_this<SandboxNativeAd> {
public:
    SandboxNativeAd(std::weak_ptr<SandboxAdMob> sdk, std::string adUnitId, NativeAdContent content,
                    ResponseInfo info, NativeAdCallbacks callbacks, bool clicks);

    const std::string& adUnitId() const override { return adUnitId_; }
    const ResponseInfo& responseInfo() const override { return responseInfo_; }
    std::optional<NativeAdContent> TakeContent() override;
    bool IsTaken() const override { return taken_; }
    void RegisterView(NativeAdComponent component, const std::string& viewName) override;
    void Destroy() override { destroyed_ = true; }

    bool destroyed() const { return destroyed_; }
    const std::vector<std::pair<NativeAdComponent, std::string>>& registeredViews() const {
        return views_;
    }

private:
    NativeAdCallbacks Callbacks() const {
        std::lock_guard lock(callbacksMutex_);
        return callbacks_;
    }
    void Queue(std::function<void(const NativeAdCallbacks&)> notify);

    std::weak_ptr<SandboxAdMob> sdk_;
    std::string adUnitId_;
    NativeAdContent content_;
    ResponseInfo responseInfo_;
    NativeAdCallbacks callbacks_;
    bool clicks_;
    std::vector<std::pair<NativeAdComponent, std::string>> views_;
    bool taken_ = false;
    bool impressed_ = false;
    // Read where the ad's events are raised, which may be the SDK's own thread.
    std::atomic<bool> destroyed_{false};
    mutable std::mutex callbacksMutex_;
};

}  // namespace engine::admob
