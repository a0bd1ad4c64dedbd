#include "services/ServicesSetup.h"

#include <memory>

#include "admob/AdMob.h"
#include "applovin/AppLovin.h"
#include "firebase/FirebaseServices.h"
#include "services/AdManager.h"
#include "services/MRecAdView.h"
#include "services/NoNetworkAdManager.h"
#include "services/NorvCommonHooks.h"
#include "services/ads/AdvertisementsAdManager.h"
#include "services/ads/MaxMRecAdView.h"
#include "services/ads/NorvCommon.h"

std::string ServicesSetup::Configure(const ServicesSettings& settings) {
    engine::firebase::FirebaseServices::Configure(settings.firebase);
    engine::adjust::Attribution::Configure(settings.attribution);
    if (!settings.adsSandboxFile.empty()) {
        // AdMob is tried first, and when it refuses the file AppLovin is not asked; either refusal
        // gives the same message. The Firebase and attribution settings are already applied by
        // then.
        if (!engine::admob::AdMob::UseSettingsFile(settings.adsSandboxFile) ||
            !engine::applovin::AppLovin::UseSettingsFile(settings.adsSandboxFile)) {
            return "cannot use the ad sandbox settings \"" + settings.adsSandboxFile + "\"";
        }
    }
    return {};
}

void ServicesSetup::InstallSandboxAdLayer() {
    NorvCommon::InstallHooks();
    AdManager::Install(std::make_unique<AdvertisementsAdManager>());
    MRecAdView::Install(std::make_unique<MaxMRecAdView>());
}

void ServicesSetup::InstallNoNetworkAdLayer() {
    NorvCommonHooks::Clear();
    AdManager::Install(std::make_unique<NoNetworkAdManager>());
}
