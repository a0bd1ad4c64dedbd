// FakeAdManager: an ad manager for tests. It records every request, answers
// the availability questions as the test sets them, and lets the test decide
// when (and how) a shown interstitial closes or a rewarded video ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/AdManager.h"

class FakeAdManager : public AdManager {
public:
    bool appOpenAvailable = false;
    bool interstitialAvailable = false;
    bool canShowInterstitial = true;
    int initializeCount = 0;

    std::vector<std::string> appOpenShown;       // placements
    std::vector<std::string> interstitialShown;  // placements
    std::vector<std::string> rewardedShown;      // placements
    int bannerRequests = 0;
    std::function<void()> pendingClose;
    std::function<void(bool)> pendingReward;

    void Initialize() override { ++initializeCount; }
    void ShowInterstitial(const std::string& placement, std::function<void()> closed) override {
        interstitialShown.push_back(placement);
        pendingClose = std::move(closed);
    }
    void ShowRewardedVideo(const std::string& placement,
                           std::function<void(bool)> complete) override {
        rewardedShown.push_back(placement);
        pendingReward = std::move(complete);
    }
    void ShowAppOpenAd(const std::string& placement) override { appOpenShown.push_back(placement); }
    bool IsAppOpenAvailable() override { return appOpenAvailable; }
    bool IsInterstitialAvailable() override { return interstitialAvailable; }
    bool CanShowInterstitial() override { return canShowInterstitial; }
    void ShowBanner(BannerPosition, BannerType) override { ++bannerRequests; }
    void HideBanner() override {}
    void ShowBannerCollap() override {}
};
