// AdMobAdapter: the ad manager's way to the AdMob network — banners,
// interstitials, rewarded videos, app-open and native ads. Each full-screen
// type walks a waterfall of up to three unit ids, then retries with growing
// pauses; the SDK's show, close and reward notifications are handed to the
// next frame so that every callback into the game runs at a frame boundary.
// Every SDK handler first hops to the main thread. A shown ad is kept after
// its close until its paid event (and a rewarded ad's reward) has come or a
// short grace has passed, so late notices still count.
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
#include "services/ads/MainThreadHop.h"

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
    void DiscardShownAd(SupportedAdTypes type) override;

    // The next banner request is a fresh, collapsible one with a new request id.
    void ForceReloadBanner();

    // Inspection (tests, the debug overlay).
    const AdWaterfall& waterfall(SupportedAdTypes type) const;
    const std::optional<AdPaidData>& lastPaid(SupportedAdTypes type) const;
    bool HasBannerView() const { return static_cast<bool>(banner_); }
    // Shown ads still kept for their late notices.
    std::size_t keptShownAds() const { return retired_.size(); }

private:
    // The screen's callbacks of one rewarded show: run once, when its reward
    // comes, as long as the show's ad is kept.
    struct RewardClaim {
        Complete complete;
        CompleteWithAdvertiser completeWithAdvertiser;
        bool granted = false;
        bool open = true;
    };
    // A shown ad kept after its close (or its hand-back by the manager).
    struct KeptAd {
        std::shared_ptr<engine::admob::FullScreenAd> ad;
        double releaseAt = 0.0;  // unscaled seconds: the end of the grace
        bool paid = false;
        bool rewardSettled = true;
        std::shared_ptr<RewardClaim> claim;
    };
    // One full-screen type (interstitial, rewarded, app-open) or native.
    struct Slot {
        SupportedAdTypes type = SupportedAdTypes::None;
        AdWaterfall waterfall;
        std::shared_ptr<engine::admob::FullScreenAd> ad;
        bool shown = false;      // `ad` has been asked to show
        bool shownPaid = false;  // and its paid event has come
        std::shared_ptr<RewardClaim> claim;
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
    void ListenTo(SupportedAdTypes type, const std::shared_ptr<engine::admob::FullScreenAd>& ad);
    bool IsCurrent(SupportedAdTypes type, const engine::admob::FullScreenAd* ad);
    // Lets go of the slot's ad: a shown one is kept for its late notices.
    void DropAd(Slot& s);
    void OnFullScreenPaid(SupportedAdTypes type, const engine::admob::FullScreenAd* ad,
                          const engine::admob::AdValue& value);
    void OnRewardEarned(const std::shared_ptr<RewardClaim>& claim);
    void ShowRewarded(std::shared_ptr<RewardClaim> claim);
    void ReleaseKeptAds(bool all);
    void OnPaid(SupportedAdTypes type, const engine::admob::AdValue& value,
                const engine::admob::FullScreenAd* ad = nullptr);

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
    std::vector<KeptAd> retired_;
    // Rewards earned since the last frame step, in order.
    std::vector<std::shared_ptr<RewardClaim>> earnedClaims_;
    MainThreadHop hop_;
    Closed OnInterstitialClosed;
    ClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
    DisplayResult displayResult_;
    AdLoadFailedData bannerErrorLoadFailed;
    // Set by the SDK's handlers, consumed by the frame step.
    bool isRewardCloseCallback = false;
    bool isRewardShowCallback = false;
    bool isInterShowCallback = false;
    bool isInterCloseCallback = false;
    bool isBannerLoadedCallback = false;
    bool isBannerShowCallback = false;
};
