// NorvCommonHooks: what the services hub and the remote-configuration facade
// need from the plug-in set's common layer (NorvCommon's start, the
// NORVCONST debug switch, NorvConfig's connectivity values), which belongs to
// the ad side of the plug-in set. That layer fills these in when it is built;
// while one is empty the hub goes on without it.
#pragma once

#include <functional>

// NorvConfig's connectivity-check values that remote keys may replace.
struct NorvConnectivity {
    bool EnableNetworkReachable = false;
    bool EnableInternetConnection = false;
    int IntervalCheckInternetConnection = 0;
};

class NorvCommonHooks {
public:
    static inline std::function<void()> InitializeCommon;
    static inline std::function<bool()> DisableAllDebugLog;
    static inline std::function<NorvConnectivity()> GetConnectivity;
    static inline std::function<void(const NorvConnectivity&)> SetConnectivity;

    static bool IsAllDebugLogDisabled() { return DisableAllDebugLog && DisableAllDebugLog(); }
    static void Clear() {
        InitializeCommon = nullptr;
        DisableAllDebugLog = nullptr;
        GetConnectivity = nullptr;
        SetConnectivity = nullptr;
    }
};
