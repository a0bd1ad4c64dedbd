// MaxAdapter: the ad manager's way to the AppLovin MAX network — banner,
// interstitial, rewarded and app-open ads (no native ads). Waterfalls and
// retries as for AdMob, except that the next unit is tried at once, the
// SDK's notifications are handled as they come, and the rewarded callback
// runs when the video closes, with whether the reward was earned — or, when
// the reward has not come by then, when it comes within a short grace after
// the close (false once the grace is over). Every SDK handler first hops to
// the main thread.
#pragma once

#include <memory>
#include <string>

#include "applovin/MaxSdk.h"
#include "services/ads/AdWaterfall.h"
#include "services/ads/ICustomAds.h"
#include "services/ads/MainThreadHop.h"

class Advertisements;

class MaxAdapter : public ICustomAds, public std::enable_shared_from_this<MaxAdapter> {
public:
    explicit MaxAdapter(Advertisements& manager) : manager_(manager) {}

    int maxRetryCount = 10;
    float waitAdditionRetryLoadAd = 0.0f;
    bool debug = false;
    UserConsent consent = UserConsent::Unset;
    UserConsent ccpaConsent = UserConsent::Unset;
    std::string bannerId;
    bool rewardedVideoCompleted = false;
    BannerPosition currentPosition = BannerPosition::TOP;
    BannerType bannerType = BannerType::Banner;
    bool bannerUsed = false;
    bool isCalledCreateBanner = false;
    bool initialized = false;

    SupportedAdvertisers advertiser() const override { return SupportedAdvertisers::AppLovin; }
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterView(NativeAdComponentType, engine::GameObject*) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd() override;
    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(Complete complete) override;
    void ShowRewardVideo(CompleteWithAdvertiser complete) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(Closed closed) override;
    void ShowInterstitial(ClosedWithAdvertiser closed) override;
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(BannerPosition position, BannerType type, DisplayResult result) override;
    void HideBanner() override;
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    void OnApplicationFocus(bool focused) override;
    void DiscardShownAd(SupportedAdTypes type) override;

    void ApplovinInitialized();
    void LoadInterstitial() { Load(SupportedAdTypes::Interstitial); }
    void LoadRewardedVideo() { Load(SupportedAdTypes::Rewarded); }
    void LoadAppOpenAd() { Load(SupportedAdTypes::AppOpen); }
    void LoadBanner(BannerPosition position, BannerType type);
    void BannerShown();

    const AdWaterfall& waterfall(SupportedAdTypes type) const;

private:
    engine::applovin::MaxSdk& sdk() const;
    AdWaterfall& mutableWaterfall(SupportedAdTypes type);
    static engine::applovin::MaxAdFormat FormatOf(SupportedAdTypes type);
    void Load(SupportedAdTypes type);
    void ListenFullScreen(SupportedAdTypes type);
    void ListenBanner();
    void OnLoaded(SupportedAdTypes type);
    void OnLoadFailed(SupportedAdTypes type, const engine::applovin::MaxErrorInfo& error);
    void OnPaid(SupportedAdTypes type, const engine::applovin::MaxAdInfo& info);
    void RunClosed();
    void RunComplete();
    void OnRewardReceived();
    // The close came before the reward: wait the grace for it.
    void AwaitLateReward();
    void DebugLog(const std::string& text) const;

    Advertisements& manager_;
    AdWaterfall interstitialIds_, rewardedVideoIds_, appOpenIds_;
    std::string sdkKey_;
    Closed OnInterstitialClosed;
    ClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
    Complete OnCompleteMethod;
    CompleteWithAdvertiser OnCompleteMethodWithAdvertiser;
    DisplayResult displayResult_;
    // A rewarded close waiting for its reward (0: none).
    int lateRewardWait_ = 0;
    int nextLateRewardWait_ = 1;
    MainThreadHop hop_;
};
