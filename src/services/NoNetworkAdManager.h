// NoNetworkAdManager: the ad manager when no ad network is configured. It
// shows nothing and raises no events; the callers' actions still run as the
// ad contract says (an interstitial's close at once, a rewarded video's
// reward at once), so no screen ever waits for an ad.
#pragma once

#include "services/AdManager.h"

class NoNetworkAdManager : public AdManager {
public:
    void Initialize() override { initialized_ = true; }
    bool initialized() const { return initialized_; }

    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void ShowRewardedVideo(const std::string& placement,
                           std::function<void(bool)> complete) override;
    void ShowAppOpenAd(const std::string&) override {}
    bool IsAppOpenAvailable() override { return false; }
    bool IsInterstitialAvailable() override { return false; }
    bool CanShowInterstitial() override { return false; }
    void ShowBanner(BannerPosition, BannerType) override {}
    void HideBanner() override {}
    void ShowBannerCollap() override {}

private:
    bool initialized_ = false;
};
