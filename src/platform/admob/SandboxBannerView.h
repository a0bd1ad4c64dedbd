// SandboxBannerView: a banner view of the sandbox. It keeps the last
// request's extras (what the network saw: consent pairs, collapsible ones),
// answers each load after the unit's latency, and counts one impression and
// paid event per loaded ad, once it is visible.
#pragma once

#include <cstdint>
#include <memory>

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
    void SetCallbacks(BannerCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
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
    bool destroyed_ = false;
};

}  // namespace engine::admob
