/*
 * Looks up one network's entries by linear search; with duplicate entries the first one wins.
 */
#include "services/ads/AdSettings.h"

const MediationSettings* AdSettings::GetAdvertiserSettings(SupportedAdvertisers advertiser) const {
    for (const MediationSettings& entry : mediationSettings) {
        if (entry.advertiser == advertiser) return &entry;
    }
    return nullptr;
}

// Returns a copy, so the caller's list stays unaffected by later changes to the settings.
std::vector<PlatformSettings> AdSettings::GetPlaftormSettings(
    SupportedAdvertisers advertiser) const {
    const AdvertiserSettings* entry = FindAdvertiser(advertiser);
    return entry ? entry->platformSettings : std::vector<PlatformSettings>{};
}

const AdvertiserSettings* AdSettings::FindAdvertiser(SupportedAdvertisers advertiser) const {
    for (const AdvertiserSettings& entry : advertiserSettings) {
        if (entry.advertiser == advertiser) return &entry;
    }
    return nullptr;
}
