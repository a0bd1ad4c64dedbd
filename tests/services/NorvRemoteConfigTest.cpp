/*
 * Writes server values, launches the hub and checks what lands in the typed fields of
 * NorvRemoteConfig and what its custom-key getters answer. Values start as text and are converted
 * in groups, after a successful fetch has been activated. Custom keys draw on three sources:
 * authored settings, entries added at run time before the fetch ends, and the server. The fields
 * belong to one launch, whereas the service keeps its last activated values across launches, and
 * the tests keep the two apart.
 */
#include "ServicesFixture.h"

using engine::LogLevel;
using engine::firebase::FirebaseServices;

namespace {

class NorvRemoteConfigTest : public ServicesFixture {};

}  // namespace

TEST_F(NorvRemoteConfigTest, AnActivatedFetchFillsTheFacade) {
    // Every value is text, numbers and flags included. The two loading times are in milliseconds
    // and end up as seconds, 1500 as 1.5 and 250 as 0.25. For these fields yes and on count as
    // true, which the custom getters, asking for true or false, do not accept.
    WriteServer(R"({
        "version_force_update": "12", "first_level_show_rate": "4", "enable_gdpr": "true",
        "interval_between_interstitial": "30", "interval_reload_native_ad": "45", "max_retry_load_ad": "3",
        "wait_waterfall_load_ad": "5", "time_show_loading_ads": "1500", "enable_show_loading_ads": "yes",
        "time_wait_show_appopen_when_loading": "250", "enable_network_reachable": "on",
        "interval_check_internet_connection": "20",
        "admob_key": "{\"banner_id\":\"ca-banner\",\"native_id3\":\"ca-native\",\"other\":1}",
        "ads_order": "{\"order\":[]}",
        "inter_flash": "true"
    })");
    NorvConnectivity pushed;
    // Set before the launch because the connectivity values are handed out through this hook while
    // the fetched values are being applied.
    NorvCommonHooks::SetConnectivity = [&pushed](const NorvConnectivity& c) { pushed = c; };
    NorvMOD* hub = LaunchAndStart();
    ASSERT_EQ(fetchDoneCount, 1);
    const NorvRemoteConfig& rc = *hub->RemoteConfig();
    EXPECT_EQ(rc.VersionForceUpdate, 12);
    EXPECT_EQ(rc.FirstLevelShowRate, 4);
    // The server text has no entry for this field. With a registered default it reads 5, whereas
    // IntervalAppOpenFromStart, absent as well, reads 0.
    EXPECT_EQ(rc.NumberLevelBetweenShowRate, 5)
        << "not set remotely: the registered default, from the settings";
    EXPECT_TRUE(rc.EnableGDPR);
    EXPECT_EQ(rc.IntervalBetweenInterstitial, 30.0f);
    EXPECT_EQ(rc.IntervalReloadNativeAd, 45.0f);
    EXPECT_EQ(rc.MaxRetryLoadAd, 3);
    EXPECT_EQ(rc.WaitWaterfallLoadAd, 5.0f);
    EXPECT_FLOAT_EQ(rc.TimeShowLoadingAds, 1.5f);
    EXPECT_FLOAT_EQ(rc.TimeWaitShowAppOpenWhenLoading, 0.25f);
    EXPECT_TRUE(rc.EnableShowLoadingAds);
    EXPECT_EQ(rc.IntervalAppOpenFromStart, 0.0f) << "absent remotely: 0, not configured";
    EXPECT_TRUE(pushed.EnableNetworkReachable);
    EXPECT_FALSE(pushed.EnableInternetConnection);
    EXPECT_EQ(pushed.IntervalCheckInternetConnection, 20);
    // The key set is itself a JSON text inside the JSON. Its field named other has no counterpart
    // and is ignored without an error.
    ASSERT_TRUE(rc.AdmobKey.has_value());
    EXPECT_EQ(rc.AdmobKey->banner_id, "ca-banner");
    EXPECT_EQ(rc.AdmobKey->native_id3, "ca-native");
    EXPECT_FALSE(rc.ApplovinKey.has_value()) << "an empty text is no override";
    EXPECT_FALSE(rc.IronSourceKey.has_value());
    EXPECT_EQ(rc.AdOrderJson, "{\"order\":[]}");
    EXPECT_EQ(rc.AdOrderJsonMax, "");
    EXPECT_TRUE(rc.GetBoolCustomConfig("inter_flash"))
        << "the remote text replaced the authored false";
    EXPECT_EQ(rc.GetStringCustomConfig("config_rate"), "1_3_5_10_20")
        << "not set remotely: the authored value";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NorvRemoteConfigTest, AValueOfTheWrongTypeEndsOnlyItsOwnGroup) {
    struct Case {
        const char* label;
        const char* server;
        int maxRetry;
        float timeShowLoading;
        const char* adOrder;
        bool gdpr;
    };
    // The expected values follow the reading order of the ad group: interval, retries, loading
    // time, ad keys, ad order. In the first row the retry count fails, so only the interval is
    // kept. In the second, retries and loading time are read as 2 and 1.5 before the broken key
    // set ends the group.
    const Case cases[] = {
        {"bad integer in the ad group",
         R"({"interval_between_interstitial":"30","max_retry_load_ad":"three","time_show_loading_ads":"1500",
             "ads_order":"x","enable_gdpr":"maybe","version_force_update":"9","inter_flash":"true"})",
         0, 0.0f, "", false},
        {"ad key that is not JSON",
         R"({"interval_between_interstitial":"30","max_retry_load_ad":"2","time_show_loading_ads":"1500",
             "admob_key":"{not json","ads_order":"x","enable_gdpr":"true","version_force_update":"9",
             "inter_flash":"true"})",
         2, 1.5f, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WriteServer(c.server);
        log.Clear();
        NorvMOD* hub = LaunchAndStart();
        ASSERT_EQ(fetchDoneCount, 1);
        const NorvRemoteConfig& rc = *hub->RemoteConfig();
        EXPECT_EQ(rc.IntervalBetweenInterstitial, 30.0f) << "read before the bad value: kept";
        EXPECT_EQ(rc.MaxRetryLoadAd, c.maxRetry);
        EXPECT_FLOAT_EQ(rc.TimeShowLoadingAds, c.timeShowLoading);
        EXPECT_EQ(rc.AdOrderJson, c.adOrder) << "after the bad value: not read";
        EXPECT_FALSE(rc.AdmobKey.has_value());
        // The first row also has an unreadable enable_gdpr, which ends the common group; the
        // version is read ahead of it and so is still 9 there.
        EXPECT_EQ(rc.VersionForceUpdate, 9) << "the common group is read on its own";
        EXPECT_EQ(rc.EnableGDPR, c.gdpr);
        EXPECT_TRUE(rc.GetBoolCustomConfig("inter_flash")) << "the custom group still runs";
        // A lower bound, because the first row holds two bad values and the second row one.
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(NorvRemoteConfigTest, AFailedFetchLeavesTheFacadeAloneWhileTheServiceServesTheLastValues) {
    WriteServer(R"({"interval_between_interstitial":"30","inter_flash":"true"})");
    NorvMOD* hub = LaunchAndStart();
    ASSERT_EQ(hub->RemoteConfig()->IntervalBetweenInterstitial, 30.0f);

    sandbox.fetchOutcome = "error";
    // The hub is fetched anew because the launch starts a fresh one, whose facade has to show 0
    // and not the 30 of the launch before.
    hub = LaunchAndStart("2026-03-06T09:00:00");
    ASSERT_EQ(fetchDoneCount, 1);
    EXPECT_EQ(hub->RemoteConfig()->IntervalBetweenInterstitial, 0.0f);
    EXPECT_FALSE(hub->RemoteConfig()->GetBoolCustomConfig("inter_flash")) << "the authored value";
    // The game's own consumer reads the service after a failure: it still
    // answers the values activated on the last good launch.
    EXPECT_EQ(FirebaseServices::RemoteConfig().GetValue("inter_flash").StringValue(), "true");
    EXPECT_EQ(
        FirebaseServices::RemoteConfig().GetValue("interval_between_interstitial").LongValue(), 30);
}

TEST_F(NorvRemoteConfigTest, RuntimeEntriesWinOverAuthoredOnesWithTheSameKey) {
    WriteServer(R"({"inter_flash":"true"})");
    Launch();
    // Starting and advancing are separate steps here, so the runtime entries can be added while
    // the facade exists but before the fetch is finished.
    NorvMOD* hub = StartHub();
    NorvRemoteConfig& rc = *hub->RemoteConfig();
    // Accepted although an authored entry has the same key; only a second runtime entry with that
    // key is refused, and the first value, false, stands.
    EXPECT_TRUE(rc.SetRuntimeCustomConfig("show_rate", "false"));
    EXPECT_TRUE(rc.SetRuntimeCustomConfig("runtime_only", "7"));
    EXPECT_FALSE(rc.SetRuntimeCustomConfig("show_rate", "true"));
    EXPECT_FALSE(rc.SetRuntimeCustomConfig("", "x"));
    engine().Advance(1.5f);
    ASSERT_EQ(fetchDoneCount, 1);

    // Two runtime entries add just one to the authored count: runtime_only is new, while show_rate
    // takes the place of its authored twin. Runtime entries are listed first.
    ASSERT_EQ(rc.customConfigs().size(), modSettings()->CustomRemoteConfigs.size() + 1);
    EXPECT_EQ(rc.customConfigs()[0].key, "show_rate");
    EXPECT_FALSE(rc.GetBoolCustomConfig("show_rate"))
        << "the runtime value, registered as the default";
    EXPECT_EQ(rc.GetIntCustomConfig("runtime_only"), 7);
    EXPECT_TRUE(rc.GetBoolCustomConfig("inter_flash"));
    // Two separate clashes are reported: the authored show_rate that gave way to the runtime
    // entry, and the second attempt to set it at run time.
    EXPECT_TRUE(log.Contains("ERROR: Editor Remote Config Duplicate Key show_rate"));
    EXPECT_TRUE(log.Contains("ERROR: Set Runtime Remote Config Duplicate Key show_rate"));
    EXPECT_TRUE(log.Contains("[ERROR] Set Runtime Remote Config Key is Null Or Empty"));
}

TEST_F(NorvRemoteConfigTest, ATypedGetterAskedForAValueOfAnotherTypeGivesTheDefaultAndAWarning) {
    // With the services unavailable no server text can stand in for the runtime entries, so the
    // getters convert exactly the texts set below.
    sandbox.dependencyStatus = "unavailable_other";
    Launch();
    NorvMOD* hub = StartHub();
    NorvRemoteConfig& rc = *hub->RemoteConfig();
    // Spelling out std::pair in the first element fixes the type, and the bare braces after it are
    // read as the same pair.
    for (auto [key, value] : {std::pair{"one", "1"},
                              {"upper", "TRUE"},
                              {"word", "abc"},
                              {"big", "99999999999"},
                              {"negative", "-12"},
                              {"empty", ""}}) {
        rc.SetRuntimeCustomConfig(key, value);
    }
    engine().Advance(1.0f);
    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        std::int64_t asLong;
        int warnings;  // of the three typed reads
    };
    // Each key is read as bool, int and 64-bit integer, with one warning per failed conversion.
    // TRUE passes as a boolean whatever its case and fails twice as a number. 99999999999 exceeds
    // 2147483647, so the int read gives 0 while the long read succeeds; with the failed bool read
    // that makes two warnings.
    const Case cases[] = {
        {"one", false, 1, 1, 1},  // a boolean must be "true" or "false"
        {"upper", true, 0, 0, 2},          {"word", false, 0, 0, 3},
        {"big", false, 0, 99999999999, 2},  // too big for 32 bits
        {"negative", false, -12, -12, 1},  {"empty", false, 0, 0, 3},
        {"not_listed", false, 0, 0, 0},  // not a custom key: defaults, no warning
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared for each key so that the count covers its three reads alone.
        log.Clear();
        EXPECT_EQ(rc.GetBoolCustomConfig(c.key), c.asBool);
        EXPECT_EQ(rc.GetIntCustomConfig(c.key), c.asInt);
        EXPECT_EQ(rc.GetLongCustomConfig(c.key), c.asLong);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    }
    EXPECT_EQ(rc.GetStringCustomConfig("word"), "abc");
    // The text getter answers an unlisted key with no value at all, unlike the typed getters,
    // which answer false or 0.
    EXPECT_EQ(rc.GetStringCustomConfig("not_listed"), std::nullopt);
}

TEST_F(NorvRemoteConfigTest, TheAuthoredServerValuesAndCustomKeysReadWithoutAnError) {
    // Uses the server values shipped with the content instead of a text written by the test, so a
    // typing mistake in those values fails here.
    useContentServer = true;
    NorvMOD* hub = LaunchAndStart();
    ASSERT_EQ(fetchDoneCount, 1);
    ASSERT_TRUE(hub->IsFirebaseInitialized)
        << "the authored sandbox settings make the services available";
    const NorvRemoteConfig& rc = *hub->RemoteConfig();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(rc.TimeShowLoadingAds, 1.5f);
    EXPECT_GT(rc.IntervalBetweenInterstitial, 0.0f);
    // Seven keys read as true or false below, plus the two text keys checked at the end, make up
    // the nine.
    EXPECT_EQ(rc.customConfigs().size(), 9u);
    for (const char* key : {"show_rate", "native_exit", "native_rate", "native_exit_gameplay",
                            "open_app", "inter_flash", "show_christmas_first_time"}) {
        log.Clear();
        rc.GetBoolCustomConfig(key);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << key << " must read as true or false";
    }
    EXPECT_EQ(rc.GetStringCustomConfig("config_rate"), "1_3_5_10_20");
    EXPECT_EQ(rc.GetStringCustomConfig("rate_inter_aoa"), "50_50");
}
