// AttributionService: the attribution service as the game calls it — named
// events, identified by the event token configured for them, with partner
// parameters; and ad revenue. Calls may throw on bad input (as the real
// library can); callers swallow such errors.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::adjust {

struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
};

struct AdRevenue {
    std::string source;  // "admob_sdk", "applovin_max_sdk", ...
    double revenue = 0.0;
    std::string currency;
    std::string network;    // the ad source that served the ad
    std::string unit;       // the ad-unit id
    std::string placement;  // the ad type name
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine::adjust
