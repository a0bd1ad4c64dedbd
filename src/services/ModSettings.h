// ModSettings: the plug-in set's authored switches and the game's custom
// remote keys with their defaults, loaded by the services hub from the
// resource "ModSettingsData".
#pragma once

#include <vector>

#include "services/CustomRemoteConfig.h"

// Every switch starts off and every number at zero, so a record that was never loaded has nothing
// enabled and no custom remote keys.
struct ModSettings {
    bool debugMode = false;
    bool enableFirebase = false;
    bool enableRemoteConfig = false;
    bool enableAnalytics = false;
    bool enableFCM = false;
    bool enableAppsFlyer = false;
    bool enableAppsFlyerPaidEvent = false;
    bool enableAppsFlyerAllEvent = false;
    int versionForceUpdate = 0;
    int firstLevelShowRate = 0;
    int numberLevelBetweenShowRate = 0;
    bool enableGDPR = false;
    bool enableTutorial = false;
    std::vector<CustomRemoteConfig> CustomRemoteConfigs;

    // Passes each member by reference together with its key, so a visitor can fill the members in
    // as well as read them. The strings are the names in the authored data: changing one cuts the
    // member off from existing files, while renaming the member alone does not. A new member needs
    // its own line here to be loaded.
    template <class V>
    void Fields(V& v) {
        v("debugMode", debugMode);
        v("enableFirebase", enableFirebase);
        v("enableRemoteConfig", enableRemoteConfig);
        v("enableAnalytics", enableAnalytics);
        v("enableFCM", enableFCM);
        v("enableAppsFlyer", enableAppsFlyer);
        v("enableAppsFlyerPaidEvent", enableAppsFlyerPaidEvent);
        v("enableAppsFlyerAllEvent", enableAppsFlyerAllEvent);
        v("versionForceUpdate", versionForceUpdate);
        v("firstLevelShowRate", firstLevelShowRate);
        v("numberLevelBetweenShowRate", numberLevelBetweenShowRate);
        v("enableGDPR", enableGDPR);
        v("enableTutorial", enableTutorial);
        v("CustomRemoteConfigs", CustomRemoteConfigs);
    }
};
