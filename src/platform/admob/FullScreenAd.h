// FullScreenAd: one loaded interstitial, rewarded or app-open ad as the
// adapter holds it. It can be shown once; its notifications go to the
// callbacks set on it, the reward to the handler given to Show. Every
// notification runs on the main thread at a frame boundary.
#pragma once

#include <functional>
#include <string>

#include "admob/AdMobTypes.h"

namespace engine::admob {

struct FullScreenContentCallbacks {
    std::function<void()> onAdShowedFullScreenContent;
    std::function<void()> onAdImpression;
    std::function<void()> onAdClicked;
    std::function<void()> onAdDismissedFullScreenContent;
    std::function<void(const AdError&)> onAdFailedToShowFullScreenContent;
    std::function<void(const AdValue&)> onPaidEvent;
};

using RewardHandler = std::function<void(const Reward&)>;

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual const std::string& adUnitId() const = 0;
    virtual const ResponseInfo& responseInfo() const = 0;
    // The reward a rewarded ad grants when watched to the end.
    virtual Reward reward() const = 0;

    // False once shown or destroyed, and for an app-open ad once it expired.
    virtual bool CanShowAd() const = 0;
    virtual void SetCallbacks(FullScreenContentCallbacks callbacks) = 0;
    // Interstitial and app-open ads ignore the handler.
    virtual void Show(RewardHandler onUserEarnedReward) = 0;
    void Show() { Show(RewardHandler{}); }
    // Nothing more is sent for a destroyed ad.
    virtual void Destroy() = 0;
};

}  // namespace engine::admob
