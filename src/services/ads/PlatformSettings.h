// PlatformSettings: one network on one platform (0 Android, 1 iOS,
// 2 Windows): its app id and the unit ids of every ad type. The game reads
// the Android entry only.
#pragma once

#include <string>
#include <vector>

#include "services/ads/AdvertiserId.h"

struct PlatformSettings {
    static constexpr int ANDROID = 0;

    int platform = ANDROID;
    bool enabled = false;
    AdvertiserId appId;
    AdvertiserId idBanner;
    AdvertiserId idInterstitial;
    AdvertiserId idRewarded;
    AdvertiserId idAppOpen;
    AdvertiserId idNative;
    AdvertiserId idMrec;
    bool hasBanner = false;
    bool hasInterstitial = false;
    bool hasRewarded = false;
    bool hasAppOpen = false;
    bool hasNative = false;
    bool hasMrec = false;
    bool directedForChildren = false;

    // The first Android entry, or null.
    static const PlatformSettings* FindAndroid(const std::vector<PlatformSettings>& list);

    template <class V>
    void Fields(V& v) {
        v("platform", platform);
        v("enabled", enabled);
        v("appId", appId);
        v("idBanner", idBanner);
        v("idInterstitial", idInterstitial);
        v("idRewarded", idRewarded);
        v("idAppOpen", idAppOpen);
        v("idNative", idNative);
        v("idMrec", idMrec);
        v("hasBanner", hasBanner);
        v("hasInterstitial", hasInterstitial);
        v("hasRewarded", hasRewarded);
        v("hasAppOpen", hasAppOpen);
        v("hasNative", hasNative);
        v("hasMrec", hasMrec);
        v("directedForChildren", directedForChildren);
    }
};
