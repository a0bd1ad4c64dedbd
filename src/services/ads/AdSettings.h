// AdSettings: the authored settings of the ad plug-in (resource
// "AdSettingsData"): the networks with their orders, weights and unit ids,
// the debug switches, the mediation modes and the timing values that the
// remote configuration may replace at start-up.
#pragma once

#include <string>
#include <vector>

#include "services/ads/AdvertiserSettings.h"
#include "services/ads/MediationSettings.h"

struct AdSettings {
    static constexpr const char* RESOURCE_PATH = "AdSettingsData";

    std::vector<MediationSettings> mediationSettings;
    std::vector<AdvertiserSettings> advertiserSettings;
    bool debugMode = false;
    bool debugLog = false;
    bool usePlaymaker = false;
    bool useBolt = false;
    bool useGameflow = false;
    bool enableATT = false;
    bool useAdmobNativeAd = false;
    std::string nativePopupText;
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    SupportedMediation appOpenMediation = SupportedMediation::OrderMediation;
    SupportedMediation nativeMediation = SupportedMediation::OrderMediation;
    SupportedMediation mrecMediation = SupportedMediation::OrderMediation;
    std::string externalFileUrl;
    float IntervalAppOpenFromStart = 5.0f;
    float IntervalBetweenAppOpen = 5.0f;
    float IntervalBetweenAppOpenInterstitial = 5.0f;
    float IntervalBetweenAppOpenRewarded = 5.0f;
    float IntervalInterstitialFromStart = 5.0f;
    float IntervalBetweenInterstitial = 5.0f;
    float IntervalBetweenInterstitialRewarded = 5.0f;
    float IntervalBetweenInterstitialAppOpen = 5.0f;
    float IntervalReloadNativeAd = 15.0f;
    int MaxRetryLoadAd = 10;
    float WaitWaterfallLoadAd = 0.5f;
    float WaitAdditionRetryLoadAd = 0.0f;
    bool enableLoadingShow = false;
    float timeLoadingShow = 0.0f;
    bool enableShowAppOpenAtLoading = false;
    bool enableShowAppOpenFirstOpen = false;
    float timeWaitShowAppOpen = 0.0f;
    bool disableResetWaterfallWhenLoadSuccess = false;
    bool disableAutoShowAppOpenWhenAppPause = false;
    // Real seconds after which a full-screen ad whose close never came is
    // ended by the manager, so that no screen waits for good.
    float TimeWatchdogFullScreenAd = 90.0f;
    // Real seconds the consent step holds the game for the player's answer;
    // then the game goes on with non-personalised ads until it comes.
    float TimeoutConsentStep = 15.0f;

    // The network's order and weights, or null when it has none.
    const MediationSettings* GetAdvertiserSettings(SupportedAdvertisers advertiser) const;
    // The network's platform entries; empty when it has none.
    std::vector<PlatformSettings> GetPlaftormSettings(SupportedAdvertisers advertiser) const;
    const AdvertiserSettings* FindAdvertiser(SupportedAdvertisers advertiser) const;

    template <class V>
    void Fields(V& v) {
        v("mediationSettings", mediationSettings);
        v("advertiserSettings", advertiserSettings);
        v("debugMode", debugMode);
        v("debugLog", debugLog);
        v("usePlaymaker", usePlaymaker);
        v("useBolt", useBolt);
        v("useGameflow", useGameflow);
        v("enableATT", enableATT);
        v("useAdmobNativeAd", useAdmobNativeAd);
        v("nativePopupText", nativePopupText);
        v("bannerMediation", bannerMediation);
        v("interstitialMediation", interstitialMediation);
        v("rewardedMediation", rewardedMediation);
        v("appOpenMediation", appOpenMediation);
        v("nativeMediation", nativeMediation);
        v("mrecMediation", mrecMediation);
        v("externalFileUrl", externalFileUrl);
        v("IntervalAppOpenFromStart", IntervalAppOpenFromStart);
        v("IntervalBetweenAppOpen", IntervalBetweenAppOpen);
        v("IntervalBetweenAppOpenInterstitial", IntervalBetweenAppOpenInterstitial);
        v("IntervalBetweenAppOpenRewarded", IntervalBetweenAppOpenRewarded);
        v("IntervalInterstitialFromStart", IntervalInterstitialFromStart);
        v("IntervalBetweenInterstitial", IntervalBetweenInterstitial);
        v("IntervalBetweenInterstitialRewarded", IntervalBetweenInterstitialRewarded);
        v("IntervalBetweenInterstitialAppOpen", IntervalBetweenInterstitialAppOpen);
        v("IntervalReloadNativeAd", IntervalReloadNativeAd);
        v("MaxRetryLoadAd", MaxRetryLoadAd);
        v("WaitWaterfallLoadAd", WaitWaterfallLoadAd);
        v("WaitAdditionRetryLoadAd", WaitAdditionRetryLoadAd);
        v("enableLoadingShow", enableLoadingShow);
        v("timeLoadingShow", timeLoadingShow);
        v("enableShowAppOpenAtLoading", enableShowAppOpenAtLoading);
        v("enableShowAppOpenFirstOpen", enableShowAppOpenFirstOpen);
        v("timeWaitShowAppOpen", timeWaitShowAppOpen);
        v("disableResetWaterfallWhenLoadSuccess", disableResetWaterfallWhenLoadSuccess);
        v("disableAutoShowAppOpenWhenAppPause", disableAutoShowAppOpenWhenAppPause);
        v("TimeWatchdogFullScreenAd", TimeWatchdogFullScreenAd);
        v("TimeoutConsentStep", TimeoutConsentStep);
    }
};
