/*
 * Runs RemoteConfigController without the hub and checks how server values reach its data, its
 * flags and the player preferences. A successful fetch copies values into the controller and
 * caches them in the preferences; a failed one falls back to that cache, or to the defaults if
 * there is none; a pending one touches neither. In each case covered here, start-up is told to go
 * on through a single callback. Tests that launch twice depend on the store being kept between
 * launches.
 */
#include "ServicesFixture.h"

#include "services/FirebaseEventController.h"
#include "services/RemoteConfigController.h"

using engine::PlayerPrefs;
using namespace engine::firebase;

namespace {

class RemoteConfigControllerTest : public ServicesFixture {
protected:
    // A launch with only the game's consumer, started as the hub starts it.
    RemoteConfigController& LaunchConsumer(RemoteConfigData data = {}) {
        Launch();
        // Counts from zero for each launch, so a test that launches twice still sees the callbacks
        // of the latest one.
        callbacks = 0;
        controller = RemoteConfigController::Create(
            data, [this] { ++callbacks; }, &logger);
        // One second lets the dependency check, the fetch and its handling finish. The returned
        // reference is to the object held in controller, which the next LaunchConsumer replaces,
        // so a test has to be done with it before launching again.
        engine().Advance(1.0f);
        return *controller;
    }
    void ForgetStore() {
        // Nothing is deleted yet: the store is emptied when the next launch runs this hook.
        beforeNextLaunch = [](engine::KeyValueStore& store) {
            for (const auto& e : store.Entries()) store.DeleteKey(e.key);
        };
    }
    std::vector<std::string> RemoteConfigEvents() {
        std::vector<std::string> names;
        for (const auto& name : EventNames()) {
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            if (name.rfind("remote_config_", 0) == 0) names.push_back(name);
        }
        return names;
    }
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    int CountLines(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    // Declared ahead of controller, so it is destroyed after it: the controller is given a plain
    // pointer to this logger.
    FirebaseEventController logger;
    std::shared_ptr<RemoteConfigController> controller;
    int callbacks = 0;
};

// A service whose fetch answers with a status the test picks.
class ScriptedRemoteConfig : public RemoteConfigService {
public:
    void SetDefaultsAsync(ConfigDefaults, std::function<void()> done) override {
        engine::Engine::Get().Post(done);
    }
    void SetConfigSettings(const ConfigSettings& s) override { settings = s; }
    ConfigSettings configSettings() const override { return settings; }
    // The task itself always completes; whether that means success is read from fetchInfo, which
    // the test fills in before the launch goes on.
    void FetchAsync(std::uint64_t, std::function<void(FetchTaskState)> done) override {
        ++fetches;
        engine::Engine::Get().Post([done] { done(FetchTaskState::Completed); });
    }
    ConfigInfo info() const override { return fetchInfo; }
    void ActivateAsync(std::function<void(bool)> done) override {
        engine::Engine::Get().Post([done] { done(true); });
    }
    // 77 for any key, a value no default uses, so a 77 in the data would show that the service had
    // been read.
    ConfigValue GetValue(std::string_view) const override {
        return ConfigValue("77", ValueSource::RemoteValue);
    }
    std::map<std::string, ConfigValue> AllValues() const override { return {}; }

    ConfigSettings settings;
    ConfigInfo fetchInfo;
    int fetches = 0;
};

}  // namespace

TEST_F(RemoteConfigControllerTest, AFailedFetchAppliesTheValuesOfTheLastSuccessfulOne) {
    // Flags come as 0 and 1 as well as false, and the level-event list is a JSON text of its own
    // inside the outer JSON.
    WriteServer(
        R"({"inter_frequency":"45","level_start_tab_inter":"4","enable_tab_ad":"0","is_enable_localize":"1",
                    "level_event_config":"{\"listLevelEvents\":[5,7]}","native_home":"false"})");
    RemoteConfigController& first = LaunchConsumer();
    EXPECT_EQ(first.remoteConfigData.interTimestep, 45);
    EXPECT_EQ(first.remoteConfigData.levelStartTabInter, 4);
    EXPECT_FALSE(first.remoteConfigData.tabAdEnable);
    EXPECT_TRUE(first.isEnableLocalize);
    EXPECT_EQ(first.randomEventConfig.listLevelEvents, (std::vector<int>{5, 7}));
    // The cached copy sits under the server's own key; the failed launch below takes its 45 from
    // there.
    EXPECT_EQ(PlayerPrefs::GetString("inter_frequency"), "45");
    EXPECT_EQ(RemoteConfigEvents(),
              (std::vector<std::string>{"remote_config_load_success", "remote_config_success"}));

    sandbox.fetchOutcome = "error";
    RemoteConfigController& later = LaunchConsumer();
    EXPECT_EQ(later.remoteConfigData.interTimestep, 45);
    EXPECT_EQ(later.remoteConfigData.levelStartTabInter, 4);
    EXPECT_FALSE(later.remoteConfigData.tabAdEnable);
    EXPECT_EQ(later.randomEventConfig.listLevelEvents, (std::vector<int>{5, 7}));
    // The service still answers with the configuration it last activated.
    EXPECT_FALSE(later.IsEnabledNativeHome);
    EXPECT_EQ(RemoteConfigEvents(),
              (std::vector<std::string>{"remote_config_load_failed", "remote_config_failed"}));
    // The first entry is the failure event, with no first-open event ahead of it, because the
    // store still remembers the launch above.
    const auto& failed = analytics().events().front();
    ASSERT_EQ(failed.name, "remote_config_load_failed");
    ASSERT_EQ(failed.parameters.size(), 1u);
    EXPECT_EQ(failed.parameters[0].name, "load_config_failed_message");
    EXPECT_EQ(std::get<std::string>(failed.parameters[0].value), "Error");
}

TEST_F(RemoteConfigControllerTest,
       AFirstLaunchWithoutNetworkKeepsTheDefaultsAndStoresTheFallbackFlags) {
    sandbox.fetchOutcome = "error";
    RemoteConfigData authored;
    // The built-in default is true, so reading false afterwards shows that the authored value was
    // the one used.
    authored.tabAdEnable = false;
    RemoteConfigController& c = LaunchConsumer(authored);
    EXPECT_EQ(c.remoteConfigData.interTimestep, 20);
    EXPECT_FALSE(c.remoteConfigData.tabAdEnable) << "the default text follows the authored value";
    // The default list is ten entries of -1; the same list comes back wherever a server list is
    // missing or refused.
    EXPECT_EQ(c.randomEventConfig.listLevelEvents, std::vector<int>(10, -1));
    for (const char* key :
         {"native_home", "native_new_match", "native_result", "native_reward", "collapsible_banner",
          "show_collapsible_banner_home_scene", "show_collapsible_banner_decor_scene",
          "show_collapsible_banner_model_scene",
          "show_collapsible_banner_start_makeup_character_scene",
          "show_collapsible_banner_complete_makeup_character_scene",
          "show_collapsible_banner_after_show_popup_win"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(PlayerPrefs::HasKey(key));
        // The fallback of -1 sets a stored 0 apart from an entry that cannot be read as an
        // integer.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << "the empty text reads as false";
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("interval_show_collapsible_banner"), 10.0f);
    EXPECT_FALSE(c.IsEnabledCollapsibleBanner);
    EXPECT_FALSE(PlayerPrefs::HasKey("inter_frequency")) << "only a successful fetch is cached";
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RemoteConfigControllerTest, ValuesOfTheWrongTypeKeepTheirTargetsWithOneLineEach) {
    // Here yes is not a boolean, and 3.5 is not a whole level number. The list [3,42] is as long
    // as the [5,7] accepted in another test, so its length is not the reason it is refused; the
    // whole list is turned down and the 3 is not kept either.
    WriteServer(R"({"inter_frequency":"abc","enable_tab_ad":"yes","level_start_show_inter":"3.5",
                    "native_home":"maybe","interval_show_collapsible_banner":"ten",
                    "level_event_config":"{\"listLevelEvents\":[3,42]}"})");
    RemoteConfigController& c = LaunchConsumer();
    EXPECT_EQ(c.remoteConfigData.interTimestep, 20);
    EXPECT_TRUE(c.remoteConfigData.tabAdEnable);
    EXPECT_EQ(c.remoteConfigData.interFirstShowLevel, 3);
    EXPECT_EQ(c.randomEventConfig.listLevelEvents, std::vector<int>(10, -1));
    // Unreadable and empty differ: maybe is stored as 1, whereas the empty text of a launch
    // without network is stored as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("native_home"), 1) << "an unreadable flag is stored on";
    EXPECT_TRUE(c.IsEnabledNativeHome);
    EXPECT_EQ(PlayerPrefs::GetFloat("interval_show_collapsible_banner"), 10.0f);
    // The quotes are part of the fragment, so a key is matched as a whole and not as the beginning
    // of a longer one.
    for (const char* key :
         {"\"inter_frequency\"", "\"enable_tab_ad\"", "\"level_start_show_inter\"",
          "\"native_home\"", "\"interval_show_collapsible_banner\"", "\"level_event_config\""}) {
        EXPECT_EQ(CountLines(std::string("Remote value ") + key), 1) << key;
    }
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RemoteConfigControllerTest, AnAbsentLevelEventListIsWrittenBackAsTheCurrentOne) {
    WriteServer(R"({"inter_frequency":"30"})");
    RemoteConfigController& c = LaunchConsumer();
    EXPECT_EQ(c.randomEventConfig.listLevelEvents, std::vector<int>(10, -1));
    // Comparing with ToJson ties the stored text to the list in memory; the literal below also
    // pins its exact form, which a change in ToJson would otherwise alter unnoticed.
    EXPECT_EQ(PlayerPrefs::GetString("level_event_config"), c.randomEventConfig.ToJson());
    EXPECT_EQ(PlayerPrefs::GetString("level_event_config"),
              "{\"listLevelEvents\":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]}");
}

TEST_F(RemoteConfigControllerTest, APendingFetchTouchesNothing) {
    Launch();
    // The replacement goes in after Launch and before Create, so the controller finds it when it
    // asks for its configuration.
    auto scripted = std::make_unique<ScriptedRemoteConfig>();
    scripted->fetchInfo.lastFetchStatus = LastFetchStatus::Pending;
    ScriptedRemoteConfig* remote = scripted.get();
    FirebaseServices::Install(std::move(scripted));
    controller = RemoteConfigController::Create(
        {}, [this] { ++callbacks; }, &logger);
    engine().Advance(1.0f);
    // Proves that the fetch was asked for, so the untouched values below come from the pending
    // status and not from a skipped fetch.
    EXPECT_EQ(remote->fetches, 1);
    EXPECT_EQ(CountLines("Latest Fetch call still pending."), 1);
    EXPECT_EQ(controller->remoteConfigData.interTimestep, 20)
        << "the service would have answered 77";
    EXPECT_FALSE(PlayerPrefs::HasKey("native_home"));
    EXPECT_TRUE(RemoteConfigEvents().empty());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RemoteConfigControllerTest, UnavailableServicesSkipTheFetchButStartUpGoesOn) {
    sandbox.dependencyStatus = "unavailable_other";
    RemoteConfigController& c = LaunchConsumer();
    // The callback still comes once: the game's start-up waits for it and must not hang when the
    // services are missing.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(c.isInitialized);
    EXPECT_EQ(c.dependencyStatus, DependencyStatus::UnavailableOther);
    EXPECT_EQ(CountLines("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_EQ(CountLines("Fetching data..."), 0);
    EXPECT_TRUE(EventNames().empty()) << "no first-open, no load event";
}

TEST_F(RemoteConfigControllerTest, TheFirstOpenEventIsLoggedOncePerInstall) {
    LaunchConsumer();
    EXPECT_EQ(EventNames().front(), "campaign_first_open");
    // This stored mark is what keeps the event from being logged again; it lives in the same store
    // that ForgetStore empties.
    EXPECT_EQ(PlayerPrefs::GetInt(RemoteConfigController::KEY_PLAYED_GAME.key()), 1);
    LaunchConsumer();
    const auto names = EventNames();
    // The whole list is searched, so the event would be noticed at a later position as well, not
    // just at the front.
    EXPECT_EQ(std::count(names.begin(), names.end(), "campaign_first_open"), 0);
    // Emptying the store has the effect of a new install: the mark is gone and the event is due
    // again.
    ForgetStore();
    LaunchConsumer();
    EXPECT_EQ(EventNames().front(), "campaign_first_open");
}

TEST_F(RemoteConfigControllerTest,
       ADeepLevelEventListFromTheServerOrTheStoreKeepsTheTopicsWithAShortLine) {
    // The value is a text holding JSON nested far deeper than any real list.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The inner quotes are escaped because this text becomes a string value inside the server's
    // JSON. The brackets go 100000 deep, enough to exhaust the stack of a parser that recurses
    // without a limit.
    const std::string value = "{\\\"listLevelEvents\\\":" + deep + "}";
    WriteServer("{\"level_event_config\":\"" + value + "\"}");
    LaunchConsumer();
    EXPECT_EQ(controller->randomEventConfig.listLevelEvents, std::vector<int>(10, -1));
    EXPECT_EQ(CountLines("\"level_event_config\" is not a level-event list"), 1);
    // The value is over 200000 characters long, so a log line quoting it in full would break this
    // limit at once.
    for (const auto& line : log.lines())
        EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 200);

    // The next offline launch reads what the last good fetch stored.
    beforeNextLaunch = [&deep](engine::KeyValueStore& store) {
        // The store holds the list text directly, with no outer JSON around it, so the quotes are
        // not escaped a second time.
        store.SetString("level_event_config", "{\"listLevelEvents\":" + deep + "}");
    };
    sandbox.fetchOutcome = "error";
    // Clears the line left by the first launch; otherwise the count below would be 2.
    log.Clear();
    LaunchConsumer();
    EXPECT_EQ(controller->randomEventConfig.listLevelEvents, std::vector<int>(10, -1));
    EXPECT_EQ(CountLines("\"level_event_config\" is not a level-event list"), 1);
    for (const auto& line : log.lines())
        EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 200);
}
