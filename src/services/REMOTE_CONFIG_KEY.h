// REMOTE_CONFIG_KEY: the names of the plug-in set's fixed remote keys.
#pragma once

// Holds the strings that name the plug-in set's values in Firebase Remote Config, so that code
// registering a default and code reading the value can share one spelling. The compiler cannot
// check the text: a changed or mistyped string names a different parameter, and a value set on the
// server under the old name no longer reaches the game. The constants are static constexpr
// members, which C++17 makes implicitly inline, so they need neither a definition in a source file
// nor an object of the struct.
struct REMOTE_CONFIG_KEY {
    static constexpr const char* VERSION_FORCE_UPDATE = "version_force_update";
    static constexpr const char* FIRST_LEVEL_SHOW_RATE = "first_level_show_rate";
    static constexpr const char* FREQUENCY_LEVEL_SHOW_RATE = "frequency_level_show_rate";
    static constexpr const char* ENABLE_GDPR = "enable_gdpr";
    static constexpr const char* ENABLE_TUTORIAL = "enable_tutorial";

    static constexpr const char* INTERVAL_APPOPEN_FROM_START = "interval_appopen_from_start";
    static constexpr const char* INTERVAL_BETWEEN_APPOPEN = "interval_between_appopen";
    static constexpr const char* INTERVAL_BETWEEN_APPOPEN_INTERSTITIAL =
        "interval_between_appopen_interstitial";
    static constexpr const char* INTERVAL_BETWEEN_APPOPEN_REWARDED =
        "interval_between_appopen_rewarded";
    static constexpr const char* INTERVAL_INTERSTITIAL_FROM_START =
        "interval_interstitial_from_start";
    static constexpr const char* INTERVAL_BETWEEN_INTERSTITIAL = "interval_between_interstitial";
    static constexpr const char* INTERVAL_BETWEEN_INTERSTITIAL_REWARDED =
        "interval_between_interstitial_rewarded";
    // Not the same key as INTERVAL_BETWEEN_APPOPEN_INTERSTITIAL: the two ad formats stand in the
    // opposite order and each key carries its own value, so mixing them up compiles but reads the
    // other interval.
    static constexpr const char* INTERVAL_BETWEEN_INTERSTITIAL_APPOPEN =
        "interval_between_interstitial_appopen";
    static constexpr const char* INTERVAL_RELOAD_NATIVE_AD = "interval_reload_native_ad";
    static constexpr const char* MAX_RETRY_LOAD_AD = "max_retry_load_ad";
    static constexpr const char* WAIT_ADDITION_RETRY_LOAD_AD = "wait_addition_retry_load_ad";
    static constexpr const char* WAIT_WATERFALL_LOAD_AD = "wait_waterfall_load_ad";
    static constexpr const char* DISABLE_RESET_WATERFALL_WHEN_LOAD_SUCCESS =
        "disable_reset_waterfall_when_load_success";
    static constexpr const char* ENABLE_SHOW_LOADING_ADS = "enable_show_loading_ads";
    static constexpr const char* TIME_SHOW_LOADING_ADS = "time_show_loading_ads";
    static constexpr const char* ENABLE_SHOW_APPOPEN_WHEN_LOADING =
        "enable_show_appopen_when_loading";
    static constexpr const char* ENABLE_SHOW_APPOPEN_FIRST_OPEN = "enable_show_appopen_first_open";
    static constexpr const char* TIME_WAIT_SHOW_APPOPEN_WHEN_LOADING =
        "time_wait_show_appopen_when_loading";
    static constexpr const char* ENABLE_NETWORK_REACHABLE = "enable_network_reachable";
    static constexpr const char* ENABLE_INTERNET_CONNECTION = "enable_internet_connection";
    static constexpr const char* INTERVAL_CHECK_INTERNET_CONNECTION =
        "interval_check_internet_connection";

    // NorvRemoteConfig has an optional AdKey for each of these three networks, while the two order
    // documents below stay JSON text.
    static constexpr const char* ADMOB_KEY = "admob_key";
    static constexpr const char* APPLOVIN_KEY = "applovin_key";
    static constexpr const char* IRONSOURCE_KEY = "ironsource_key";
    static constexpr const char* ADS_ORDER = "ads_order";
    static constexpr const char* ADS_ORDER_MAX = "ads_order_max";
};
