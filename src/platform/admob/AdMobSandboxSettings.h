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
#include <vector>

#include "adsandbox/SandboxSettings.h"

namespace engine::admob {

// The shared unit switches (adsandbox::UnitSettings) and AdMob's own. Its
// formats: banner, interstitial, rewarded, app_open, native.
struct AdMobUnitSettings : adsandbox::UnitSettings {
    static constexpr int NO_FORCED_ERROR = -1;  // 0 is a real code (internal error)

    int errorCode = NO_FORCED_ERROR;  // every load fails with this code
    std::string rewardType = "coins";
    std::int64_t revenueMicros = 12000;
    std::string currency = "USD";
    int precision = 1;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise
    std::string adSourceName = "AdMob Network";

    template <class V>
    void Fields(V& v) {
        UnitSettings::Fields(v);
        v("errorCode", errorCode);
        v("rewardType", rewardType);
        v("revenueMicros", revenueMicros);
        v("currency", currency);
        v("precision", precision);
        v("adSourceName", adSourceName);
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
    std::string answer = "accept";  // the user's choice on the form: accept or deny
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
        v("answer", answer);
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
    std::vector<std::string> imagePaths{"UI/ad_sample"};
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

// The shared sandbox switches (adsandbox::SandboxSettings) and AdMob's own.
struct AdMobSandboxSettings : adsandbox::SandboxSettings<AdMobUnitSettings> {
    static constexpr const char* FILE_MEMBER = "admob";

    std::string appId =
        "ca-app-pub-3940256099942544~3347511713";  // empty: loads fail as app id missing
    float appOpenExpirySeconds = 4.0f * 3600.0f;
    ConsentSettings consent;
    NativeContentSettings nativeContent;

    template <class V>
    void Fields(V& v) {
        v("appId", appId);
        v("appOpenExpirySeconds", appOpenExpirySeconds);
        v("consent", consent);
        v("nativeContent", nativeContent);
        SandboxSettings::Fields(v);
    }

    // The settings file's "admob" member: from the resource
    // "Settings/AdsSandbox", or from a file (the command line's
    // --ads-sandbox). None, with a warning, when it cannot be read.
    static std::optional<AdMobSandboxSettings> FromResource();
    static std::optional<AdMobSandboxSettings> FromFile(const std::filesystem::path& file);
};

}  // namespace engine::admob
