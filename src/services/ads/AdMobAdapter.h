// AdMobAdapter: the ad manager's way to the AdMob network — banners,
// interstitials, rewarded videos, app-open and native ads. Each full-screen
// type walks a waterfall of up to three unit ids, then retries with growing
// pauses; the SDK's show, close and reward notifications are handed to the
// next frame so that every callback into the game runs at a frame boundary.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admob/AdMobSdk.h"
#include "services/ads/AdLoadFailedData.h"
#include "services/ads/AdPaidData.h"
#include "services/ads/AdWaterfall.h"
#include "services/ads/ICustomAds.h"

class Advertisements;
struct AdKey;

class AdMobAdapter : public ICustomAds, public std::enable_shared_from_this<AdMobAdapter> {
public:
    static constexpr double APPOPEN_TIMEOUT_SECONDS = 4.0 * 3600.0;
    static constexpr const char* COLLAPSIBLE_KEY = "collapsible_banner";

    explicit AdMobAdapter(Advertisements& manager);

    int maxRetryCount = 10;
    float waitWaterfallLoadAd = 0.1f;
    float waitAdditionRetryLoadAd = 0.0f;
    bool debug = false;
    bool initialized = false;
    std::string bannerId;
    std::string consent = "0";
    std::string ccpaConsent = "0";
    std::string designedForFamilies = "false";
    bool directedForChildren = false;
    // Banner state.
    BannerPosition position = BannerPosition::TOP;
    BannerType bannerType = BannerType::Banner;
    bool bannerLoaded = false;
    bool bannerUsed = false;
    bool forceReload = false;
    bool callShowCollapBanner = false;
    std::string UUID;
    std::string adSourceNameBanner;
    bool nativeAdReady = false;
    bool isNativeAdLoading = false;

    SupportedAdvertisers advertiser() const override { return SupportedAdvertisers::Admob; }
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override;
    bool IsNativeAdAvailable() override { return nativeAdReady && !isNativeAdLoading; }
    void NativeAdRegisterView(NativeAdComponentType type, engine::GameObject* object) override;
    std::optional<NativeAdData> GetNativeAdData() override;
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
    void Tick() override;
    void OnApplicationFocus(bool focused) override;

    // The next banner request is a fresh, collapsible one with a new request id.
    void ForceReloadBanner();

    // Inspection (tests, the debug overlay).
    const AdWaterfall& waterfall(SupportedAdTypes type) const;
    const std::optional<AdPaidData>& lastPaid(SupportedAdTypes type) const;
    bool HasBannerView() const { return static_cast<bool>(banner_); }

private:
    // One full-screen type (interstitial, rewarded, app-open) or native.
    struct Slot {
        SupportedAdTypes type = SupportedAdTypes::None;
        AdWaterfall waterfall;
        std::shared_ptr<engine::admob::FullScreenAd> ad;
        bool failedToLoad = false;  // a reload is scheduled at the next frame
        float reloadTime = 30.0f;
        std::string adSourceName;
        std::optional<AdPaidData> paid;
        AdLoadFailedData lastError;
    };

    engine::admob::AdMobSdk& sdk() const;
    Slot& slot(SupportedAdTypes type);
    const char* label(SupportedAdTypes type) const;
    engine::admob::AdRequest BuildRequest() const;
    engine::admob::AdRequest BuildBannerRequest();
    void OnInitialized(const engine::admob::InitializationStatus& status);

    void Load(SupportedAdTypes type);
    void OnLoaded(SupportedAdTypes type, std::shared_ptr<engine::admob::FullScreenAd> ad);
    void OnLoadFailed(SupportedAdTypes type, const engine::admob::AdError& error);
    void ScheduleReload(SupportedAdTypes type, float delaySeconds);
    void ListenTo(SupportedAdTypes type, engine::admob::FullScreenAd& ad);
    void OnPaid(SupportedAdTypes type, const engine::admob::AdValue& value);

    void LoadBannerView(BannerPosition position, BannerType type);
    void OnBannerLoaded();
    void OnBannerFailed(const engine::admob::AdError& error);
    void RunDisplayResult(bool shown);
    void DestroyBannerView();

    void OnNativeLoaded(std::shared_ptr<engine::admob::NativeAd> ad);

    void RunClosed();
    void DebugLog(const std::string& text) const;
    static AdLoadFailedData ToFailedData(const engine::admob::AdError& error);

    Advertisements& manager_;
    Slot interstitial_, rewarded_, appOpen_, native_;
    double appOpenExpireTime = 0.0;  // real seconds since start
    std::shared_ptr<engine::admob::BannerView> banner_;
    std::optional<AdPaidData> bannerPaidData_;
    std::shared_ptr<engine::admob::NativeAd> nativeAd_;
    Complete OnCompleteMethod;
    CompleteWithAdvertiser OnCompleteMethodWithAdvertiser;
    Closed OnInterstitialClosed;
    ClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
    DisplayResult displayResult_;
    AdLoadFailedData bannerErrorLoadFailed;
    // Set by the SDK's handlers, consumed by the frame step.
    bool isRewardCloseCallback = false;
    bool isRewardShowCallback = false;
    bool isRewardEarnCallback = false;
    bool isInterShowCallback = false;
    bool isInterCloseCallback = false;
    bool isBannerLoadedCallback = false;
    bool isBannerShowCallback = false;
};
