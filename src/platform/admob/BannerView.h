// BannerView: a banner placed at the top or bottom of the screen for one ad
// unit. Each LoadAd sends a request (its extras are what the network sees,
// collapsible ones included); the view is shown and hidden without
// reloading. Notifications run on the main thread at a frame boundary.
#pragma once

#include <functional>
#include <string>

#include "admob/AdMobTypes.h"

namespace engine::admob {

struct BannerCallbacks {
    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void()> onAdImpression;
    std::function<void()> onAdClicked;
    std::function<void()> onAdOpened;
    std::function<void()> onAdClosed;
    std::function<void(const AdValue&)> onPaidEvent;
};

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void SetCallbacks(BannerCallbacks callbacks) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Of the last load that succeeded; empty before.
    virtual const ResponseInfo& responseInfo() const = 0;
    // Nothing more is sent for a destroyed view.
    virtual void Destroy() = 0;
};

}  // namespace engine::admob
