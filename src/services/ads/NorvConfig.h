// NorvConfig: the connectivity monitor's values — authored in the common
// settings, replaceable by remote keys — and the probe target.
#pragma once

#include <string>
#include <vector>

struct NorvConfig {
    static inline float MinIntervalCheckInternetConnection = 5.0f;
    // Empty entries (or none) mean: ask the device's reachability instead.
    static inline std::vector<std::string> DomainsCheckInternet{""};
    static inline bool EnableNetworkReachable = false;
    static inline bool EnableInternetConnection = false;
    static inline int IntervalCheckInternetConnection = 0;
};
