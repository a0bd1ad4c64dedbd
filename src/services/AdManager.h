// AdManager: what the game asks of the ad manager — start it, show
// interstitials, rewarded videos, app-open ads and banners, and listen to its
// events (the calls and events keep Advertisements' names and types). Until
// Advertisements with its networks is wired in, each engine has a
// NoNetworkAdManager here: nothing is shown, an interstitial's close action
// runs at once and a rewarded video's reward runs at once. Wiring it in is
// one Install of an AdManager that forwards to it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/Signal.h"
#include "services/ads/AdEnums.h"
#include "services/ads/AdLoadFailedData.h"
#include "services/ads/AdPaidData.h"

class AdManager {
public:
    virtual ~AdManager() = default;

    // The current engine's manager; a NoNetworkAdManager until one is installed.
    static AdManager& Get();
    static void Install(std::unique_ptr<AdManager> manager);

    // Starts the manager once; later calls do nothing.
    virtual void Initialize() = 0;
    // `closed` (may be empty) runs once the ad has closed or failed to show,
    // and at once when no ad is shown.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> closed) = 0;
    // complete(true) when the reward was earned.
    virtual void ShowRewardedVideo(const std::string& placement,
                                   std::function<void(bool)> complete) = 0;
    // Shown only when a network has one ready; no timing rule here.
    virtual void ShowAppOpenAd(const std::string& placement) = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    // The interstitial timing rule.
    virtual bool CanShowInterstitial() = 0;
    virtual void ShowBanner(BannerPosition position, BannerType type) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBannerCollap() = 0;
    // The regional build reads its own ad-order document; set before Initialize.
    virtual void SetRegionBuild(bool /*regional*/) {}

    // The manager's events; the first text is the network's name.
    Signal<std::string> OnBannerLoaded;
    Signal<std::string, AdLoadFailedData> OnBannerLoadFailed;
    Signal<std::string> OnBannerShow;
    Signal<std::string> OnInterstitialLoaded;
    Signal<std::string, AdLoadFailedData> OnInterstitialLoadFailed;
    Signal<std::string, std::string> OnInterstitialShow;  // network, placement
    Signal<std::string> OnInterstitialClosed;
    Signal<std::string> OnRewardedLoaded;
    Signal<std::string, AdLoadFailedData> OnRewardedLoadFailed;
    Signal<std::string, std::string> OnRewardedShow;
    Signal<std::string> OnRewardedClosed;
    Signal<std::string, std::string> OnUserEarnRewarded;
    Signal<std::string, std::string> OnAppOpenShow;
    Signal<std::string, std::string, AdPaidData> OnPaid;  // network, ad type name, revenue
};
