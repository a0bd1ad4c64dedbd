// AdMobSandboxSettings: how the sandbox AdMob SDK behaves — per ad unit
// (latency, fill, forced error, view time, rewarded outcome, revenue and the
// field-failure switches), and for the whole SDK (app id, app-open expiry,
// worker-thread delivery, the consent module, native content). Read from the
// "admob" member of content/Settings/AdsSandbox.json; see README.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::admob {

struct AdMobUnitSettings {
    static constexpr int NO_FORCED_ERROR = -1;

    std::string id;
    std::string format = "interstitial";      // banner, interstitial, rewarded, app_open, native
    float latencySeconds = 1.0f;              // real seconds from load to its answer
    int fillRate = 100;                       // percent of loads that are filled
    int errorCode = NO_FORCED_ERROR;          // every load fails with this code
    float viewSeconds = 5.0f;                 // how long a full-screen ad runs
    std::string rewardedOutcome = "watched";  // or "closed_early" (at half the view time)
    std::string rewardType = "coins";
    int rewardAmount = 1;
    bool click = false;  // the user taps the ad once
    std::int64_t revenueMicros = 12000;
    std::string currency = "USD";
    int precision = 1;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    std::string adSourceName = "AdMob Network";
    // Field failures.
    bool rewardAfterDismiss = false;
    bool rewardNever = false;
    bool dismissNever = false;     // the ad ends but the dismiss is never sent
    bool backgroundMidAd = false;  // at half the view time: dismissed without a reward
    bool showNotReady = false;     // CanShowAd says yes, the show fails as not ready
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
        v("rewardType", rewardType);
        v("rewardAmount", rewardAmount);
        v("click", click);
        v("revenueMicros", revenueMicros);
        v("currency", currency);
        v("precision", precision);
        v("adSourceName", adSourceName);
        v("rewardAfterDismiss", rewardAfterDismiss);
        v("rewardNever", rewardNever);
        v("dismissNever", dismissNever);
        v("backgroundMidAd", backgroundMidAd);
        v("showNotReady", showNotReady);
        v("paidBeforeDismiss", paidBeforeDismiss);
    }
};

struct ConsentSettings {
    std::string initialStatus = "unknown";  // the stored decision at start
    // What an update reports while nothing is decided: unknown, required,
    // not_required or obtained.
    std::string statusAfterUpdate = "required";
    bool updateFails = false;
    bool formAvailable = true;
    bool formLoadFails = false;
    std::string statusAfterForm = "obtained";
    float latencySeconds = 0.5f;
    float formViewSeconds = 3.0f;  // headless: the form closes itself after this

    template <class V>
    void Fields(V& v) {
        v("initialStatus", initialStatus);
        v("statusAfterUpdate", statusAfterUpdate);
        v("updateFails", updateFails);
        v("formAvailable", formAvailable);
        v("formLoadFails", formLoadFails);
        v("statusAfterForm", statusAfterForm);
        v("latencySeconds", latencySeconds);
        v("formViewSeconds", formViewSeconds);
    }
};

struct NativeContentSettings {
    std::string headline = "Sandbox Dress Shop";
    std::string body = "A test native ad from the sandbox.";
    std::string callToAction = "INSTALL";
    std::string advertiser = "Sandbox Ads";
    std::string iconPath = "UI/gift";
    std::string adChoicesPath = "UI/info";
    std::vector<std::string> imagePaths{"UI/bg_sky"};
    std::string store = "Google Play";
    std::string price = "Free";
    double starRating = 4.5;

    template <class V>
    void Fields(V& v) {
        v("headline", headline);
        v("body", body);
        v("callToAction", callToAction);
        v("advertiser", advertiser);
        v("iconPath", iconPath);
        v("adChoicesPath", adChoicesPath);
        v("imagePaths", imagePaths);
        v("store", store);
        v("price", price);
        v("starRating", starRating);
    }
};

struct AdMobSandboxSettings {
    std::string appId =
        "ca-app-pub-3940256099942544~3347511713";  // empty: loads fail as app id missing
    float initLatencySeconds = 0.5f;
    float invalidUnitLatencySeconds = 0.3f;
    float appOpenExpirySeconds = 4.0f * 3600.0f;
    bool workerThread = false;  // callbacks hop through a worker thread
    bool selfClosing = true;    // a full-screen ad ends by itself (headless)
    bool allUnitsFail = false;  // every load of every unit comes back without fill
    ConsentSettings consent;
    NativeContentSettings nativeContent;
    std::vector<AdMobUnitSettings> units;

    template <class V>
    void Fields(V& v) {
        v("appId", appId);
        v("initLatencySeconds", initLatencySeconds);
        v("invalidUnitLatencySeconds", invalidUnitLatencySeconds);
        v("appOpenExpirySeconds", appOpenExpirySeconds);
        v("workerThread", workerThread);
        v("selfClosing", selfClosing);
        v("allUnitsFail", allUnitsFail);
        v("consent", consent);
        v("nativeContent", nativeContent);
        v("units", units);
    }

    AdMobUnitSettings* FindUnit(std::string_view id);
    const AdMobUnitSettings* FindUnit(std::string_view id) const;

    // The settings file's "admob" member: from the resource
    // "Settings/AdsSandbox", or from a file (the command line's
    // --ads-sandbox). None, with a warning, when it cannot be read.
    static std::optional<AdMobSandboxSettings> FromResource();
    static std::optional<AdMobSandboxSettings> FromFile(const std::filesystem::path& file);
};

}  // namespace engine::admob
