// EmptyAdsAdapter: the adapter of a network this game has no SDK for
// (AdColony, Chartboost, Facebook, Heyzap, IronSource, MoPub, EngineAds,
// Vungle). It never has an ad, so the manager never routes one to it.
#pragma once

#include "services/ads/ICustomAds.h"

class EmptyAdsAdapter : public ICustomAds {
public:
    explicit EmptyAdsAdapter(SupportedAdvertisers advertiser) : advertiser_(advertiser) {}

    SupportedAdvertisers advertiser() const override { return advertiser_; }
    // AdColony and IronSource answer the native queries (false / none); the
    // others do not support native ads, so settings must give them no native order.
    bool SupportsNative() const;

    void InitializeAds(UserConsent, UserConsent, const std::vector<PlatformSettings>&) override {}
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return false; }
    void NativeAdRegisterView(NativeAdComponentType, engine::GameObject*) override {}
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
    bool IsAppOpenAvailable() override { return false; }
    void ShowAppOpenAd() override {}
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(Complete) override {}
    void ShowRewardVideo(CompleteWithAdvertiser) override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(Closed) override {}
    void ShowInterstitial(ClosedWithAdvertiser) override {}
    bool IsBannerAvailable() override { return false; }
    void ShowBanner(BannerPosition, BannerType, DisplayResult) override {}
    void HideBanner() override {}
    bool BannerAlreadyUsed() override { return false; }
    void ResetBannerUsage() override {}
    void UpdateConsent(UserConsent, UserConsent) override {}

private:
    SupportedAdvertisers advertiser_;
};
