// MaxSandboxSettings: how the sandbox AppLovin MAX SDK behaves — per ad
// unit (latency, fill, forced error, view time, rewarded outcome, revenue
// and the field-failure switches), and for the whole SDK (SDK key, country,
// tablet, worker-thread delivery). Read from the "applovin" member of
// content/Settings/AdsSandbox.json; see README.md.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "adsandbox/SandboxSettings.h"

namespace engine::applovin {

// The shared unit switches (adsandbox::UnitSettings) and MAX's own. Its
// formats: banner, mrec, interstitial, rewarded, app_open.
struct MaxUnitSettings : adsandbox::UnitSettings {
    static constexpr int NO_FORCED_ERROR = 0;  // MAX's codes are not zero (-1 is unspecified)

    int errorCode = NO_FORCED_ERROR;  // every load fails with this code
    std::string rewardLabel = "coins";
    double revenue = 0.012;  // US dollars per impression
    std::string revenuePrecision = "estimated";
    std::string networkName = "AppLovin";

    template <class V>
    void Fields(V& v) {
        UnitSettings::Fields(v);
        v("errorCode", errorCode);
        v("rewardLabel", rewardLabel);
        v("revenue", revenue);
        v("revenuePrecision", revenuePrecision);
        v("networkName", networkName);
    }
};

// The shared sandbox switches (adsandbox::SandboxSettings) and MAX's own.
struct MaxSandboxSettings : adsandbox::SandboxSettings<MaxUnitSettings> {
    static constexpr const char* FILE_MEMBER = "applovin";

    std::string sdkKey = "sandbox-max-sdk-key";
    std::string countryCode = "US";
    bool tablet = false;

    template <class V>
    void Fields(V& v) {
        v("sdkKey", sdkKey);
        v("countryCode", countryCode);
        v("tablet", tablet);
        SandboxSettings::Fields(v);
    }

    // The settings file's "applovin" member: from the resource
    // "Settings/AdsSandbox", or from a file (the command line's
    // --ads-sandbox). None, with a warning, when it cannot be read.
    static std::optional<MaxSandboxSettings> FromResource();
    static std::optional<MaxSandboxSettings> FromFile(const std::filesystem::path& file);
};

}  // namespace engine::applovin
