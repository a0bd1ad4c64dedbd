// Advertiser: one enabled network at run time — its adapter and the order,
// weight and platform settings the manager picks it by.
#pragma once

#include <memory>
#include <vector>

#include "services/ads/ICustomAds.h"
#include "services/ads/MediationSettings.h"

struct Advertiser {
    std::shared_ptr<ICustomAds> advertiserScript;
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    MediationSettings mediationSettings;
    std::vector<PlatformSettings> platformSettings;
};
