/*
 * Follows start-up from boot to the home scene, on first and second launches, through each service
 * outcome and with broken remote values. The tests set the sandbox's outcomes or the server file
 * first, launch, then read the analytics events, the captured log lines and the service
 * controllers. Events belong to the latest launch, while the store carries over to the next one
 * unless reinstall is set.
 */
#include "StartUpFixture.h"

#include "core/UserData.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"

namespace {

class StartUpChainTest : public StartUpFixture {};

// An empty reference counts as inactive, so this can be asked before the object exists. An object
// that is on under an inactive parent counts as inactive too.
bool IsActive(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

}  // namespace

TEST_F(StartUpChainTest, AFirstLaunchReachesHomeBehindTheLoadingBarWithTheLaunchEventsInOrder) {
    Launch();
    // The chain waits for the services, then shows the bar over scene 0.
    double barShownAt = -1.0;
    // Steps one frame at a time so that barShownAt is right to within a frame. If the bar never
    // comes, the time-out ends the loop with -1 still in place and the assertion below fails.
    while (barShownAt < 0.0 && engine().time().unscaledTime < HOME_TIMEOUT_SECONDS) {
        engine().StepFrames(1);
        if (IsActive(manager().loadingPopup)) barShownAt = engine().time().unscaledTime;
    }
    ASSERT_GT(barShownAt, 0.0) << "the loading bar never appeared";
    EXPECT_EQ(activeScene(), GameScenes::START_SCENE);
    // Looked at in the frame where the bar appears, which shows that the services exist before the
    // bar starts and not merely by the time home is reached.
    GameServiceController* hub = GameServiceController::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->firebaseEvent, nullptr);
    EXPECT_NE(hub->configController, nullptr);
    EXPECT_NE(hub->adsController, nullptr)
        << "the ad wrapper comes before the home scene's loading";

    // 95 % of the 7 s bar is 6.65 s, so after 6.5 s home must still be waiting.
    Advance(6.5f);
    EXPECT_EQ(activeScene(), GameScenes::START_SCENE) << "home must wait for 95 % of the 7 s bar";
    ASSERT_TRUE(RunToHome());
    const double homeAt = engine().time().unscaledTime;
    // The expected gap is 0.2 + 6.65 = 6.85 s. The tolerance of 0.1 s leaves room for whole
    // frames.
    EXPECT_NEAR(homeAt - barShownAt, 0.2 + 7.0 * 0.95, 0.1);
    EXPECT_FALSE(IsActive(manager().loadingPopup));
    EXPECT_NE(engine().scenes().GetActiveScene().FindRoot("HomeScene"), nullptr);

    // The whole list is compared in order, so an extra, missing or moved event fails. On a first
    // launch campaign_first_open is expected twice, once on each side of general_user_active.
    const std::vector<std::string> launchEvents{
        "loading_start",         "campaign_first_open", "campaign_session_1",
        "general_user_active",   "campaign_first_open", "remote_config_load_success",
        "remote_config_success", "user_active",         "user_session"};
    EXPECT_EQ(EventNames(), launchEvents);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("keyPlayedGame"), 1);

    // The order of the chain, as the lines it starts tell it.
    auto at = [this](std::string_view fragment) {
        // Gives the index of the first captured line that starts with the fragment, or -1 when
        // there is none. Calling rfind with position 0 tests the start of the line alone.
        const auto& lines = log.lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.rfind(fragment, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    };
    // Four marks are compared pair by pair: the main controller's set-up, the first piece of the
    // rate list, the remote fetch, and then the ads.
    EXPECT_LT(at("Init Main Controller"), at("=>> Remote rate: 1"));
    EXPECT_LT(at("=>> Remote rate: 1"), at("Fetching data..."));
    EXPECT_LT(at("Fetching data..."), at("============> Init Ads"));
}

TEST_F(StartUpChainTest, ASecondLaunchLogsNoSecondFirstOpen) {
    ASSERT_TRUE(LaunchToHome());
    // Runs on the store of the first launch, so the session number goes up to 2 while both
    // campaign_first_open events and user_active drop out.
    ASSERT_TRUE(LaunchToHome());
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"loading_start", "campaign_session_2",
                                        "general_user_active", "remote_config_load_success",
                                        "remote_config_success", "user_session"}));
}

TEST_F(StartUpChainTest, EveryServiceOutcomeStillReachesHome) {
    struct Case {
        const char* label;
        const char* dependency;
        const char* outcome;
        bool firebaseOn;
        std::vector<std::string> consumerEvents;  // the game consumer's load events
    };
    const std::vector<std::string> loaded{"remote_config_load_success", "remote_config_success"};
    const std::vector<std::string> failed{"remote_config_load_failed", "remote_config_failed"};
    // A fetch that ends as "invalid" or "pending" gives the consumer neither a loaded nor a failed
    // event, and an unavailable dependency gives none even though the fetch is set to succeed.
    // Home must be reached in each case.
    const Case cases[] = {
        {"fetched", "available", "success", true, loaded},
        {"fetch error", "available", "error", true, failed},
        {"throttled", "available", "throttled", true, failed},
        {"invalid", "available", "invalid", true, {}},
        {"pending", "available", "pending", true, {}},
        {"unavailable", "unavailable_other", "success", true, {}},
        // The plug-in's switch leaves the game's own consumer to its check.
        {"plug-in services off", "available", "success", false, loaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Launch copies the sandbox settings into the new engine's set-up, so they have to be
        // changed before it.
        sandbox.dependencyStatus = c.dependency;
        sandbox.fetchOutcome = c.outcome;
        // The capture spans launches; without clearing it, the dependency error of one case would
        // be counted in the next.
        log.Clear();
        ASSERT_TRUE(LaunchToHome([&] { modSettings()->enableFirebase = c.firebaseOn; }));
        Advance(1.0f);
        std::vector<std::string> consumer;
        std::string failure;
        for (const auto& e : analytics().events()) {
            // Keeps just the consumer's events, since the launch sends many others that do not
            // depend on the outcome.
            if (e.name.rfind("remote_config_", 0) != 0) continue;
            consumer.push_back(e.name);
            for (const auto& p : e.parameters) {
                if (p.name == "load_config_failed_message")
                    failure = std::get<std::string>(p.value);
            }
        }
        EXPECT_EQ(consumer, c.consumerEvents);
        const std::string outcome = c.outcome;
        if (outcome == "throttled" || outcome == "error") {
            EXPECT_EQ(failure, outcome == "error" ? "Error" : "Throttled");
        }
        const bool available = std::string(c.dependency) == "available";
        // Tests for presence and not for a number, because the line may be logged more than once.
        EXPECT_EQ(CountLines("Could not resolve all Firebase dependencies: UnavailableOther") > 0,
                  !available);
        // Initialisation follows the dependency check and not the fetch: the controller is
        // initialised even when the fetch fails or stays pending.
        EXPECT_EQ(GameServiceController::Instance()->configController->isInitialized, available);
        // Launch resets this flag, so it is set again after each case. It gives the next case an
        // empty store, free of values this one saved.
        reinstall = true;
    }
}

TEST_F(StartUpChainTest, BrokenRemoteValuesNeitherStopStartUpNorChangeTheDefaults) {
    // Replaces the authored values that the fixture's constructor wrote; this has to happen before
    // the launch reads the file.
    WriteServer(
        R"({"admob_key":"{not json","inter_frequency":"often","level_event_config":"[broken",
                    "open_app":"1","config_rate":"2_x_4"})");
    ASSERT_TRUE(LaunchToHome());
    Advance(0.5f);
    auto& remote = *GameServiceController::Instance()->configController;
    EXPECT_EQ(remote.remoteConfigData.interTimestep, 20);
    EXPECT_EQ(remote.randomEventConfig.listLevelEvents, std::vector<int>(10, -1));
    EXPECT_FALSE(UserData::openApp());
    // The text is kept as it came, although parsing skips its middle piece; the log line checked
    // last below reports that piece.
    EXPECT_EQ(UserData::configRate(), "2_x_4");
    // One line for each bad value.
    EXPECT_EQ(CountLines("stopped at \"admob_key\""), 1);
    EXPECT_EQ(CountLines("\"inter_frequency\" is \"often\""), 1);
    EXPECT_EQ(CountLines("\"level_event_config\" is not a level-event list"), 1);
    EXPECT_EQ(CountLines("Custom key open_app holds \"1\""), 1);
    EXPECT_EQ(CountLines("skips \"x\": not a whole number"), 1);
}
