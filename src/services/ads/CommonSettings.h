// CommonSettings: the plug-in set's build switches and connectivity-check
// settings (resource "CommonSettingsData").
#pragma once

#include <string>

struct CommonSettings {
    static constexpr const char* RESOURCE_PATH = "CommonSettingsData";

    bool EnableProductBuild = false;
    bool DisableAllDebugMode = false;
    bool DisableAllDebugLog = false;
    bool DisableInGameDebug = false;
    std::string PolicyLink;
    std::string PackageNameIOS;
    std::string CustomNameBuild;
    std::string CustomPathBuild;
    bool EnableCheckNetworkReachability = false;
    bool EnableCheckInternetConnection = false;
    int IntervalCheckConnection = 0;
    // The address the connectivity monitor probes with a plain HTTP GET;
    // empty: the device's reachability answers instead (no network traffic).
    std::string DomainCheckInternet;

    template <class V>
    void Fields(V& v) {
        v("EnableProductBuild", EnableProductBuild);
        v("DisableAllDebugMode", DisableAllDebugMode);
        v("DisableAllDebugLog", DisableAllDebugLog);
        v("DisableInGameDebug", DisableInGameDebug);
        v("PolicyLink", PolicyLink);
        v("PackageNameIOS", PackageNameIOS);
        v("CustomNameBuild", CustomNameBuild);
        v("CustomPathBuild", CustomPathBuild);
        v("EnableCheckNetworkReachability", EnableCheckNetworkReachability);
        v("EnableCheckInternetConnection", EnableCheckInternetConnection);
        v("IntervalCheckConnection", IntervalCheckConnection);
        v("DomainCheckInternet", DomainCheckInternet);
    }
};
