// AdKey: the ad-unit identifiers that a remote "admob_key", "applovin_key"
// or "ironsource_key" text overrides. An absent or empty member means no
// override for that unit; members other than these are ignored.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct PlatformSettings;

struct AdKey {
    std::string banner_id;
    std::string interstitial_id;
    std::string interstitial_id2;
    std::string interstitial_id3;
    std::string rewarded_id;
    std::string rewarded_id2;
    std::string rewarded_id3;
    std::string app_open_id;
    std::string app_open_id2;
    std::string app_open_id3;
    std::string native_id;
    std::string native_id2;
    std::string native_id3;

    // Reads the remote text; throws std::runtime_error when it is not a JSON
    // object (members of the wrong type keep their empty default, warned).
    static AdKey Parse(std::string_view text, std::string_view documentName);
    // The ids an adapter's platform settings give, before any override.
    static AdKey FromPlatform(const PlatformSettings& platform);
    // Takes every id that `other` gives (an empty one keeps ours).
    void Overlay(const AdKey& other);

    template <class V>
    void Fields(V& v) {
        v("banner_id", banner_id);
        v("interstitial_id", interstitial_id);
        v("interstitial_id2", interstitial_id2);
        v("interstitial_id3", interstitial_id3);
        v("rewarded_id", rewarded_id);
        v("rewarded_id2", rewarded_id2);
        v("rewarded_id3", rewarded_id3);
        v("app_open_id", app_open_id);
        v("app_open_id2", app_open_id2);
        v("app_open_id3", app_open_id3);
        v("native_id", native_id);
        v("native_id2", native_id2);
        v("native_id3", native_id3);
    }
};
