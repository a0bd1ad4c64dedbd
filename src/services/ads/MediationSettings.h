// MediationSettings: one network's order and weight for every ad type, as
// authored in the ad settings or sent in a remote ad-order document.
#pragma once

#include <string>

#include "services/ads/AdEnums.h"
#include "services/ads/AdTypeSettings.h"

struct MediationSettings {
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    std::string advertiserName;
    AdTypeSettings bannerSettings;
    AdTypeSettings interstitialSettings;
    AdTypeSettings rewardedSettings;
    AdTypeSettings appOpenSettings;
    AdTypeSettings nativeSettings;
    AdTypeSettings mrecSettings;

    // The settings of one ad type; null for None.
    const AdTypeSettings* ForType(SupportedAdTypes type) const;

    template <class V>
    void Fields(V& v) {
        v("advertiser", advertiser);
        v("advertiserName", advertiserName);
        v("bannerSettings", bannerSettings);
        v("interstitialSettings", interstitialSettings);
        v("rewardedSettings", rewardedSettings);
        v("appOpenSettings", appOpenSettings);
        v("nativeSettings", nativeSettings);
        v("mrecSettings", mrecSettings);
    }
};
