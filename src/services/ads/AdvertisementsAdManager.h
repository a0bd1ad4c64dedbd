// AdvertisementsAdManager: the game's ad manager backed by Advertisements and
// its networks. The start-up code installs it in place of the no-network
// manager; it forwards every call and relays Advertisements' events.
#pragma once

#include "services/AdManager.h"

class AdvertisementsAdManager : public AdManager {
public:
    AdvertisementsAdManager();

    void Initialize() override;
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override;
    void ShowRewardedVideo(const std::string& placement,
                           std::function<void(bool)> complete) override;
    void ShowAppOpenAd(const std::string& placement) override;
    bool IsAppOpenAvailable() override;
    bool IsInterstitialAvailable() override;
    bool CanShowInterstitial() override;
    void ShowBanner(BannerPosition position, BannerType type) override;
    void HideBanner() override;
    void ShowBannerCollap() override;
    void SetRegionBuild(bool regional) override;

private:
    bool relayed_ = false;
};
