// ICustomAds: what the ad manager asks of one ad network's adapter. The
// manager calls a show only after the matching availability query said yes;
// the adapter reports every load, show, close, failure, reward and revenue
// back through the manager's Handle… notifications, runs `closed` /
// `complete` itself when its ad ends, and answers each ShowBanner once
// through its DisplayResult.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdEnums.h"
#include "services/ads/NativeAdData.h"
#include "services/ads/PlatformSettings.h"

namespace engine {
class GameObject;
}

// Which part of a native ad a display element shows.
enum class NativeAdComponentType {
    Image,
    Icon,
    AdChoices,
    HeadlineText,
    BodyText,
    AdvertiserText,
    CTA,
    Store,
    Price
};

class ICustomAds {
public:
    using Closed = std::function<void()>;
    using ClosedWithAdvertiser = std::function<void(const std::string& advertiserName)>;
    using Complete = std::function<void(bool earned)>;
    using CompleteWithAdvertiser =
        std::function<void(bool earned, const std::string& advertiserName)>;
    using DisplayResult = std::function<void(bool shown, BannerPosition position, BannerType type)>;

    // How long after an ad's close its reward and its revenue still count.
    static constexpr float LATE_NOTICE_GRACE_SECONDS = 3.0f;

    virtual ~ICustomAds() = default;

    virtual SupportedAdvertisers advertiser() const = 0;
    std::string name() const { return ToString(advertiser()); }

    virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                               const std::vector<PlatformSettings>& platformSettings) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdAvailable() = 0;
    virtual void NativeAdRegisterView(NativeAdComponentType type, engine::GameObject* object) = 0;
    virtual std::optional<NativeAdData> GetNativeAdData() = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpenAd() = 0;
    virtual bool IsRewardVideoAvailable() = 0;
    virtual void ShowRewardVideo(Complete complete) = 0;
    virtual void ShowRewardVideo(CompleteWithAdvertiser complete) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(Closed closed) = 0;
    virtual void ShowInterstitial(ClosedWithAdvertiser closed) = 0;
    virtual bool IsBannerAvailable() = 0;
    virtual void ShowBanner(BannerPosition position, BannerType type, DisplayResult result) = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerAlreadyUsed() = 0;
    virtual void ResetBannerUsage() = 0;
    virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;

    // The manager's frame and focus, passed on to adapters that need them.
    virtual void Tick() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // The manager ended a show of that type whose close never came (its
    // watchdog): drop the used ad and load a fresh one, so the type serves
    // again. The screen's callbacks have been run by the manager.
    virtual void DiscardShownAd(SupportedAdTypes /*type*/) {}
};
