// AdvertiserSettings: whether one network's SDK is used, and its settings
// per platform.
#pragma once

#include <string>
#include <vector>

#include "services/ads/AdEnums.h"
#include "services/ads/PlatformSettings.h"

struct AdvertiserSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    bool useSDK = false;
    std::string preprocessorDirective;
    std::string sdkLink;
    std::vector<PlatformSettings> platformSettings;

    // Hands each member with its key to a visitor, so one list of names serves whatever visitor
    // type is passed in; a new member stays unseen by visitors until it is added here too.
    template <class V>
    void Fields(V& v) {
        v("advertiser", advertiser);
        v("useSDK", useSDK);
        v("preprocessorDirective", preprocessorDirective);
        v("sdkLink", sdkLink);
        v("platformSettings", platformSettings);
    }
};
