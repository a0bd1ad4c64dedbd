// Advertisements: the ad manager every ad of the game goes through. It owns
// one adapter per enabled network, keeps per ad type the ordered list of the
// networks serving it, picks one by order or weighted draw, applies the
// timing rules between full-screen ads, hides and restores the banner around
// them, and turns the adapters' notifications into the events below. A kept
// plug-in singleton ("MobieAdsScripts"), started by Initialize.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Scheduler.h"
#include "runtime/Sequence.h"
#include "runtime/Singleton.h"
#include "services/AdKey.h"
#include "services/Signal.h"
#include "services/ads/AdLoadFailedData.h"
#include "services/ads/AdPaidData.h"
#include "services/ads/AdSettings.h"
#include "services/ads/Advertiser.h"

class NorvRemoteConfig;

class Advertisements : public engine::PluginSingleton<Advertisements> {
public:
    using Closed = std::function<void()>;
    using Complete = std::function<void(bool)>;
    using AdapterFactory =
        std::function<std::shared_ptr<ICustomAds>(SupportedAdvertisers, Advertisements&)>;

    static constexpr const char* SESSION_KEY = "NorvMobileAds_Session";
    static constexpr const char* USER_CONSENT_KEY = "UserConsent";
    static constexpr const char* CCPA_CONSENT_KEY = "CcpaConsent";
    static constexpr const char* COLLAPSIBLE_INTERVAL_KEY = "interval_show_collapsible_banner";
    static constexpr float LOADING_TIMEOUT_SECONDS = 15.0f;
    static constexpr float BANNER_RESTORE_DELAY_SECONDS = 0.5f;
    static constexpr float APP_OPEN_LOADING_STEP_SECONDS = 0.1f;

    // Timing, seconds (the settings import replaces these).
    float intervalAppOpenFromStart = 5.0f;
    float intervalBetweenAppOpen = 5.0f;
    float intervalBetweenAppOpenInterstitial = 5.0f;
    float intervalBetweenAppOpenRewarded = 5.0f;
    float intervalInterstitialFromStart = 5.0f;
    float intervalBetweenInterstitial = 5.0f;
    float intervalBetweenInterstitialRewarded = 5.0f;
    float intervalBetweenInterstitialAppOpen = 5.0f;
    float intervalReloadNativeAd = 15.0f;
    int maxRetryLoadAd = 10;
    float waitWaterfallLoadAd = 0.5f;
    float waitAdditionRetryLoadAd = 0.0f;
    bool enableLoadingShow = false;
    float timeLoadingShow = 0.0f;
    bool enableShowAppOpenAtLoading = false;
    bool enableShowAppOpenFirstOpen = false;
    float timeWaitShowAppOpen = 0.0f;
    bool disableAutoShowAppOpenWhenAppPause = false;
    bool disableResetWaterfallWhenLoadSuccess = false;
    float timeWatchdogFullScreenAd = 90.0f;

    // Optional per-network unit-id overrides (never set by this game).
    std::optional<AdKey> customAdmobAdsUnit;
    std::optional<AdKey> customAppLovinAdsUnit;
    std::optional<AdKey> customIronSourceAdsUnit;

    // App clock of the last show of each kind; 0 = never.
    float timeShowAppOpen = 0.0f;
    float timeShowInterstitial = 0.0f;
    float timeShowRewarded = 0.0f;

    std::shared_ptr<ICustomAds> currentBannerAdvertiser;
    std::shared_ptr<ICustomAds> currentNativeAdvertiser;
    BannerPosition bannerPosition = BannerPosition::TOP;
    BannerType bannerType = BannerType::Banner;
    std::string positionShowInterstitial;
    std::string positionShowRewarded;
    std::string positionShowAppOpen;
    std::string positionShowNativeAd;
    float tickWaitOpenAdWhenLoading = 0.0f;
    bool isShowedAppOpenWhenLoading = false;
    bool isShowNative = false;
    std::function<void()> actionForceReloadBanner;

    std::vector<Advertiser> allAdvertisers;
    std::vector<Advertiser*> bannerAdvertisers;
    std::vector<Advertiser*> interstitialAdvertisers;
    std::vector<Advertiser*> rewardedAdvertisers;
    std::vector<Advertiser*> appOpenAdvertisers;
    std::vector<Advertiser*> nativeAdvertisers;
    SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
    SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
    SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
    SupportedMediation appOpenMediation = SupportedMediation::OrderMediation;
    SupportedMediation nativeMediation = SupportedMediation::OrderMediation;
    bool isBannerOnScreen = false;
    bool hideBanners = false;
    bool debug = false;
    bool debugMode = false;
    std::shared_ptr<AdSettings> adSettings;
    bool isScreenOrientationLandscape = false;
    bool _isShowingBannerCollapWithIntervalCondition = false;
    std::string _adOrderJson;
    // The region build takes "ads_order_max" (MainController.isRussia).
    bool isRegionBuild = false;

    // Events; the first text is the advertiser's name.
    Signal<std::string> OnBannerLoaded, OnBannerShow, OnBannerHide;
    Signal<std::string, AdLoadFailedData> OnBannerLoadFailed;
    Signal<std::string> OnInterstitialLoaded, OnInterstitialClosed;
    Signal<std::string, AdLoadFailedData> OnInterstitialLoadFailed;
    Signal<std::string, std::string> OnInterstitialShow;
    Signal<std::string> OnRewardedLoaded, OnRewardedClosed;
    Signal<std::string, AdLoadFailedData> OnRewardedLoadFailed;
    Signal<std::string, std::string> OnRewardedShow, OnUserEarnRewarded;
    Signal<std::string, std::string> OnAppOpenShow;
    Signal<std::string> OnAppOpenClosed, OnAppOpenLoaded;
    Signal<std::string, AdLoadFailedData> OnAppOpenLoadFailed;
    Signal<std::string> OnNativeAdLoaded;
    Signal<std::string, AdLoadFailedData> OnNativeAdLoadFailed;
    Signal<std::string, std::string> OnNativeAdShow;
    Signal<std::string, std::string, AdPaidData> OnPaid;
    Signal<SupportedAdTypes> OnAdShow, OnAdHide;

    // Before Initialize (tests, tools): settings instead of "AdSettingsData",
    // adapters instead of the real ones, the remote values to overlay.
    std::shared_ptr<AdSettings> settingsOverride;
    AdapterFactory adapterFactory;
    void SetRemoteConfig(const NorvRemoteConfig* remote) { remoteOverride_ = remote; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void Initialize();
    bool initialized() const { return initialized_; }
    bool isFirstOpen() const { return isFirstOpen_; }

    void ShowInterstitial(const std::string& placement, Closed closed);
    void ShowRewardedVideo(const std::string& placement, Complete complete);
    void ShowAppOpenAd(const std::string& placement);
    void ShowBanner(BannerPosition position, BannerType type);
    void HideBanner();
    void ShowBannerCollap();
    bool IsBannerOnScreen() const { return isBannerOnScreen; }
    bool IsBannerAvailable();
    bool IsInterstitialAvailable();
    bool IsRewardVideoAvailable();
    bool IsAppOpenAvailable();
    bool CanShowInterstitial() const;
    bool CanShowOpenAd() const;
    bool CanShowInterstitialAt(float now) const;
    bool CanShowOpenAdAt(float now) const;
    bool IsShowAppOpenWhenLoadingDone() const { return isShowedAppOpenWhenLoading; }
    // A full-screen ad is being shown (from the pick until it ends).
    bool IsShowingFullScreenAd() const { return show_.has_value(); }

    void LoadNativeAd();
    bool IsNativeAdReady();
    std::optional<NativeAdData> GetNativeData(const std::string& placement);
    std::optional<NativeAdData> GetCurrentNativeData();
    void NativeAdRegisterView(NativeAdComponentType type, engine::GameObject* object);

    void SetUserConsent(bool accept);
    void SetCCPAConsent(bool accept);
    UserConsent GetUserConsent() const;
    UserConsent GetCCPAConsent() const;
    bool UserConsentWasSet() const;
    bool CCPAConsentWasSet() const;
    // Set by the consent step while the player's answer is awaited: the
    // networks are told to serve non-personalised ads until it comes.
    void SetConsentPending(bool pending);
    bool IsConsentPending() const { return consentPending_; }
    // The GDPR consent the networks are given (Deny while pending).
    UserConsent AdapterUserConsent() const;
    // Set by the consent step while its form is on screen: no full-screen
    // ad is shown over it.
    void SetConsentFormShowing(bool showing) { consentFormShowing_ = showing; }
    bool IsConsentFormShowing() const { return consentFormShowing_; }

    // An ad-order document to apply instead of the remote one.
    void SetAdOrder(const std::string& json) { _adOrderJson = json; }
    // Applies a document; false (authored order kept, logged) when it does not parse.
    bool ApplyAdOrder(const std::string& json);
    void ApplySettings();

    const std::vector<Advertiser>& GetAllAdvertisers() const { return allAdvertisers; }
    const std::vector<Advertiser*>& GetBannerAdvertisers() const { return bannerAdvertisers; }
    const std::vector<Advertiser*>& GetInterstitialAdvertisers() const {
        return interstitialAdvertisers;
    }
    const std::vector<Advertiser*>& GetRewardedAdvertisers() const { return rewardedAdvertisers; }

    // Adapter notifications.
    void HandleBannerLoadedEvent(SupportedAdvertisers advertiser);
    void HandleBannerLoadFailedEvent(SupportedAdvertisers advertiser,
                                     const AdLoadFailedData& error);
    void HandleBannerShowEvent(SupportedAdvertisers advertiser);
    void HandleInterstitialLoadedEvent(SupportedAdvertisers advertiser);
    void HandleInterstitialLoadFailedEvent(SupportedAdvertisers advertiser,
                                           const AdLoadFailedData& error);
    void HandleInterstitialShowEvent(SupportedAdvertisers advertiser);
    void HandleInterstitialShowFailedEvent(SupportedAdvertisers advertiser);
    void HandleInterstitialClosedEvent(SupportedAdvertisers advertiser);
    void HandleRewardedLoadedEvent(SupportedAdvertisers advertiser);
    void HandleRewardedLoadFailedEvent(SupportedAdvertisers advertiser,
                                       const AdLoadFailedData& error);
    void HandleRewardedShowEvent(SupportedAdvertisers advertiser);
    void HandleRewardShowFailedEvent(SupportedAdvertisers advertiser);
    void HandleRewardedClosedEvent(SupportedAdvertisers advertiser);
    void HandleUserEarnRewardedEvent(SupportedAdvertisers advertiser);
    void HandleAppOpenLoadedEvent(SupportedAdvertisers advertiser);
    void HandleAppOpenLoadFailedEvent(SupportedAdvertisers advertiser,
                                      const AdLoadFailedData& error);
    void HandleAppOpenShowEvent(SupportedAdvertisers advertiser);
    void HandleAppOpenShowFailedEvent(SupportedAdvertisers advertiser);
    void HandleAppOpenClosedEvent(SupportedAdvertisers advertiser);
    void HandleNativeAdLoadedEvent(SupportedAdvertisers advertiser);
    void HandleNativeAdLoadFailedEvent(SupportedAdvertisers advertiser,
                                       const AdLoadFailedData& error);
    void HandleNativeAdShowEvent(SupportedAdvertisers advertiser);
    void HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                         const AdPaidData& paidData);

    // The remote values in use (the injected ones, else the hub's); may be null.
    const NorvRemoteConfig* remoteConfig() const;

private:
    // One full-screen ad from the pick to its end (network close, failure,
    // expiry during the loading pause, or the watchdog).
    struct FullScreenShow {
        int id = 0;
        SupportedAdTypes type = SupportedAdTypes::None;
        std::shared_ptr<ICustomAds> adapter;
        bool earned = false;
        engine::Scheduler::TaskId watchdog = 0;
    };

    void ImportSettings();
    void CreateAdvertisers();
    void LoadRemoteConfigAdOrder();
    void StartFullScreen(SupportedAdTypes type, Advertiser& advertiser, Closed closed,
                         Complete complete);
    void PresentFullScreen(int showId);
    // Ends the show of that type, if it is the one on; false otherwise.
    bool EndFullScreen(SupportedAdTypes type);
    void RunClosed(int showId);
    void RunComplete(int showId, bool earned);
    void OnWatchdog(int showId);
    bool IsActive(SupportedAdTypes type) const { return show_ && show_->type == type; }
    void LoadBanner();
    void OnBannerDisplayResult(bool shown);
    void RestoreBanner();
    engine::Sequence AppOpenAtLoading();
    Advertiser* PickNetwork(SupportedAdTypes type);
    void HideLoadingPopup();
    void PassConsentToAdapters();
    void DebugLog(const std::string& text) const;

    bool initialized_ = false;
    bool isFirstOpen_ = false;
    bool consentPending_ = false;
    bool consentFormShowing_ = false;
    const NorvRemoteConfig* remoteOverride_ = nullptr;
    std::optional<FullScreenShow> show_;
    int nextShowId_ = 1;
    // The screens' callbacks by show, each run at most once.
    std::map<int, Closed> pendingClosed_;
    std::map<int, Complete> pendingComplete_;
};
