/*
 * Forwards the start-up chain's ad requests: the banner goes to GameServiceController, and the
 * app-open and interstitial calls go to the manager AdManager::Get returns at that moment.
 */
#include "services/ServicesStartUpAds.h"

#include "services/AdManager.h"
#include "services/GameServiceController.h"

void ServicesStartUpAds::ShowBanner() {
    GameServiceController::ShowBanner();
}

bool ServicesStartUpAds::IsAppOpenAvailable() {
    return AdManager::Get().IsAppOpenAvailable();
}

void ServicesStartUpAds::ShowAppOpenAd(const std::string& placement) {
    AdManager::Get().ShowAppOpenAd(placement);
}

void ServicesStartUpAds::ShowInterstitial(const std::string& placement) {
    AdManager::Get().ShowInterstitial(placement, nullptr);
}
