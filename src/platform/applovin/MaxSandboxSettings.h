// MaxSandboxSettings: how the sandbox AppLovin MAX SDK behaves — per ad
// unit (latency, fill, forced error, view time, rewarded outcome, revenue
// and the field-failure switches), and for the whole SDK (SDK key, country,
// tablet, worker-thread delivery). Read from the "applovin" member of
// content/Settings/AdsSandbox.json; see README.md.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::applovin {

struct MaxUnitSettings {
    static constexpr int NO_FORCED_ERROR = 0;

    std::string id;
    std::string format = "interstitial";      // banner, mrec, interstitial, rewarded, app_open
    float latencySeconds = 1.0f;              // real seconds from load to its answer
    int fillRate = 100;                       // percent of loads that are filled
    int errorCode = NO_FORCED_ERROR;          // every load fails with this code
    float viewSeconds = 5.0f;                 // how long a full-screen ad runs
    std::string rewardedOutcome = "watched";  // or "closed_early" (at half the view time)
    std::string rewardLabel = "coins";
    int rewardAmount = 1;
    bool click = false;      // the user taps the ad once
    double revenue = 0.012;  // US dollars per impression
    std::string revenuePrecision = "estimated";
    std::string networkName = "AppLovin";
    // Field failures.
    bool rewardAfterDismiss = false;
    bool rewardNever = false;
    bool dismissNever = false;     // the ad ends but OnAdHidden is never sent
    bool backgroundMidAd = false;  // at half the view time: hidden without a reward
    bool showNotReady = false;     // ready says yes, the show fails as not ready
    bool paidBeforeDismiss = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("format", format);
        v("latencySeconds", latencySeconds);
        v("fillRate", fillRate);
        v("errorCode", errorCode);
        v("viewSeconds", viewSeconds);
        v("rewardedOutcome", rewardedOutcome);
        v("rewardLabel", rewardLabel);
        v("rewardAmount", rewardAmount);
        v("click", click);
        v("revenue", revenue);
        v("revenuePrecision", revenuePrecision);
        v("networkName", networkName);
        v("rewardAfterDismiss", rewardAfterDismiss);
        v("rewardNever", rewardNever);
        v("dismissNever", dismissNever);
        v("backgroundMidAd", backgroundMidAd);
        v("showNotReady", showNotReady);
        v("paidBeforeDismiss", paidBeforeDismiss);
    }
};

struct MaxSandboxSettings {
    std::string sdkKey = "sandbox-max-sdk-key";
    float initLatencySeconds = 0.5f;
    float invalidUnitLatencySeconds = 0.3f;
    std::string countryCode = "US";
    bool tablet = false;
    bool workerThread = false;  // callbacks hop through a worker thread
    bool selfClosing = true;    // a full-screen ad ends by itself (headless)
    bool allUnitsFail = false;  // every load of every unit fails (all networks failed)
    std::vector<MaxUnitSettings> units;

    template <class V>
    void Fields(V& v) {
        v("sdkKey", sdkKey);
        v("initLatencySeconds", initLatencySeconds);
        v("invalidUnitLatencySeconds", invalidUnitLatencySeconds);
        v("countryCode", countryCode);
        v("tablet", tablet);
        v("workerThread", workerThread);
        v("selfClosing", selfClosing);
        v("allUnitsFail", allUnitsFail);
        v("units", units);
    }

    MaxUnitSettings* FindUnit(std::string_view id);
    const MaxUnitSettings* FindUnit(std::string_view id) const;

    // The settings file's "applovin" member: from the resource
    // "Settings/AdsSandbox", or from a file (the command line's
    // --ads-sandbox). None, with a warning, when it cannot be read.
    static std::optional<MaxSandboxSettings> FromResource();
    static std::optional<MaxSandboxSettings> FromFile(const std::filesystem::path& file);
};

}  // namespace engine::applovin
