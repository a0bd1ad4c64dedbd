/*
 * Picks out, by network id, the two answering native queries.
 */
#include "services/ads/EmptyAdsAdapter.h"

bool EmptyAdsAdapter::SupportsNative() const {
    return advertiser_ == SupportedAdvertisers::AdColony ||
           advertiser_ == SupportedAdvertisers::IronSource;
}
