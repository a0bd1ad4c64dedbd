/*
 * Picks the member that belongs to an ad type and returns its address without copying, so the
 * pointer is good only while this MediationSettings lives; None and unlisted values give null.
 */
#include "services/ads/MediationSettings.h"

const AdTypeSettings* MediationSettings::ForType(SupportedAdTypes type) const {
    switch (type) {
        case SupportedAdTypes::Banner:
            return &bannerSettings;
        case SupportedAdTypes::Interstitial:
            return &interstitialSettings;
        case SupportedAdTypes::Rewarded:
            return &rewardedSettings;
        case SupportedAdTypes::AppOpen:
            return &appOpenSettings;
        case SupportedAdTypes::Native:
            return &nativeSettings;
        case SupportedAdTypes::MREC:
            return &mrecSettings;
        default:
            return nullptr;
    }
}
