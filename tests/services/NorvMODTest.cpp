/*
 * Starts the hub under different service outcomes and checks that start-up reaches its end: one
 * fetch-done signal, one report on whether the services are available, and values that stay put
 * afterwards. The usual path is Launch, then changes to settings or services, then StartHub, then
 * advancing the engine clock until the asynchronous steps have run. Changes have to fall between
 * Launch and StartHub to affect that start. The other tests cover missing settings, the debug
 * lines and the saving of the user-active record.
 */
#include "ServicesFixture.h"

#include "firebase/SandboxMessaging.h"

using namespace engine::firebase;

namespace {

class NorvMODTest : public ServicesFixture {};

// A remote configuration whose fetch answers only when the test says so.
class HeldRemoteConfig : public RemoteConfigService {
public:
    // Completion is posted to the engine instead of being called on the spot, so the hub gets it
    // after this call has returned.
    void SetDefaultsAsync(ConfigDefaults, std::function<void()> done) override {
        engine::Engine::Get().Post(done);
    }
    void SetConfigSettings(const ConfigSettings& s) override { settings = s; }
    ConfigSettings configSettings() const override { return settings; }
    // Keeps the callback without calling it and reports Pending, so the fetch stays open until the
    // test calls held itself.
    void FetchAsync(std::uint64_t, std::function<void(FetchTaskState)> done) override {
        held = std::move(done);
        fetchInfo.lastFetchStatus = LastFetchStatus::Pending;
    }
    ConfigInfo info() const override { return fetchInfo; }
    void ActivateAsync(std::function<void(bool)> done) override {
        engine::Engine::Get().Post([done] { done(true); });
    }
    // The same 45 for any key, so a facade field that still reads 0 shows that nothing was copied
    // from the service.
    ConfigValue GetValue(std::string_view) const override {
        return ConfigValue("45", ValueSource::RemoteValue);
    }
    std::map<std::string, ConfigValue> AllValues() const override { return {}; }

    ConfigSettings settings;
    ConfigInfo fetchInfo;
    std::function<void(FetchTaskState)> held;
};

}  // namespace

TEST_F(NorvMODTest, TheFetchDoneSignalIsRaisedExactlyOnceInEveryOutcome) {
    struct Case {
        const char* label;
        bool enableFirebase;
        const char* dependency;
        const char* outcome;
        bool available;
        float valueRead;  // IntervalBetweenInterstitial after the signal
    };
    // IntervalBetweenInterstitial becomes 30 only in the fetched row. A failed fetch still reports
    // the services as available, because availability follows from the dependency check and the
    // enable switch, not from the fetch.
    const Case cases[] = {
        {"fetched", true, "available", "success", true, 30.0f},
        {"fetch error", true, "available", "error", true, 0.0f},
        {"throttled", true, "available", "throttled", true, 0.0f},
        {"invalid", true, "available", "invalid", true, 0.0f},
        {"pending", true, "available", "pending", true, 0.0f},
        {"unavailable", true, "unavailable_other", "success", false, 0.0f},
        {"services off", false, "available", "success", false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sandbox.dependencyStatus = c.dependency;
        sandbox.fetchOutcome = c.outcome;
        Launch();
        // Has to be set before StartHub, since the hub decides during its start whether to bring
        // the services up.
        modSettings()->enableFirebase = c.enableFirebase;
        NorvMOD* hub = StartHub();
        hub->Initialize();  // later calls do nothing
        EXPECT_EQ(fetchDoneCount, 0) << "raised before the caller could subscribe";
        // Long enough for the pending fetch to be given up on.
        engine().Advance(5.0f);
        // The expected count is 1 in each pass of the loop, so it starts again from zero with each
        // launch.
        EXPECT_EQ(fetchDoneCount, 1);
        EXPECT_TRUE(hub->RemoteConfig()->IsFetchDone);
        EXPECT_EQ(firebaseInitialized, std::vector<bool>{c.available});
        EXPECT_EQ(hub->IsFirebaseInitialized, c.available);
        EXPECT_EQ(hub->RemoteConfig()->IntervalBetweenInterstitial, c.valueRead);
        // A further five seconds would expose a second signal, for example from a late answer to a
        // fetch already given up on.
        engine().Advance(5.0f);
        EXPECT_EQ(fetchDoneCount, 1);
    }
}

TEST_F(NorvMODTest, AFetchThatAnswersAfterItWasGivenUpOnChangesNothing) {
    Launch();
    auto held = std::make_unique<HeldRemoteConfig>();
    // Install takes over ownership, so this plain pointer is the test's way to reach the service
    // afterwards; it must not be deleted here.
    HeldRemoteConfig* remote = held.get();
    FirebaseServices::Install(std::move(held));
    NorvMOD* hub = StartHub();
    // The constant is in milliseconds and Advance takes seconds. At this point the time-out has
    // been used up but the grace period has not, so the signal must still be down.
    engine().Advance(NorvRemoteConfig::FETCH_TIMEOUT_MS / 1000.0f);
    ASSERT_TRUE(remote->held) << "the fetch was asked for";
    EXPECT_EQ(fetchDoneCount, 0) << "still inside the time-out";
    // Half a second beyond the grace period, so the check does not sit exactly on the limit.
    engine().Advance(NorvRemoteConfig::FETCH_GIVE_UP_GRACE_SECONDS + 0.5f);
    EXPECT_EQ(fetchDoneCount, 1);
    EXPECT_TRUE(log.Contains("Latest Fetch call still pending."));

    // The status is turned to Success before the callback runs, so the late answer looks like a
    // good one in every respect. Were it accepted, the facade would read 45 instead of 0.
    remote->fetchInfo.lastFetchStatus = LastFetchStatus::Success;
    remote->held(FetchTaskState::Completed);
    // Gives a posted activation time to run, in case the late answer had started one.
    engine().Advance(1.0f);
    EXPECT_EQ(fetchDoneCount, 1);
    EXPECT_EQ(hub->RemoteConfig()->IntervalBetweenInterstitial, 0.0f)
        << "values are final once the signal is raised";
}

TEST_F(NorvMODTest, WithoutThePluginSettingsStartUpStillGoesOn) {
    ScopedTempDir emptyContent;
    // The content root is shared by the whole process, so the old one is remembered and put back
    // right after the launch; otherwise later tests would look for their content in the empty
    // directory.
    const auto previous = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(emptyContent.path());
    NorvMOD* hub = LaunchAndStart();
    engine::Resources::SetContentRoot(previous);
    EXPECT_TRUE(log.Contains("Not Found Mod Setting. Go to NorvPlugins > Mod for setting!"));
    EXPECT_EQ(fetchDoneCount, 1);
    EXPECT_FALSE(hub->IsFirebaseInitialized);
    EXPECT_FALSE(hub->RemoteConfig()->GetBoolCustomConfig("show_rate"));
    EXPECT_TRUE(EventNames().empty()) << "analytics is off with the default record";
}

TEST_F(NorvMODTest, DebugLinesCarryTheirTagsAndOnlyWhenDebugIsOn) {
    LaunchAndStart();
    EXPECT_TRUE(
        log.Contains("[<color=yellow>Norv MOD</color>] <color=white>==> Initialized MOD</color>"));
    EXPECT_TRUE(log.Contains(
        "[<color=yellow>Norv MOD</color>] <color=white>Firebase initialized success!</color>"));
    EXPECT_TRUE(
        log.Contains("[<color=yellow>Norv RemoteConfig</color>] <color=white>Fetch completed "
                     "successfully!</color>"));
    EXPECT_TRUE(
        log.Contains("[<color=orange>Remote Config</color>] "
                     "<color=white>interval_between_interstitial : 30</color>"));
    EXPECT_TRUE(
        log.Contains("[<color=orange>Analytics</color>] <color=yellow>general_user_active : {day : "
                     "0; session : 1}</color>"));
    EXPECT_TRUE(log.Contains("[User Active] Session 1, Day 0"));
    // The registration token is a credential: the line never shows it.
    auto& messaging = dynamic_cast<SandboxMessaging&>(FirebaseServices::Messaging());
    EXPECT_TRUE(log.Contains("Received Registration Token: "));
    EXPECT_FALSE(log.Contains(messaging.token()));

    // Lines from the first launch would otherwise make the checks for absent text fail.
    log.Clear();
    Launch();
    modSettings()->debugMode = false;
    StartHub();
    engine().Advance(1.5f);
    // Shows that start-up ran to its end, so the silence checked below comes from the switch and
    // not from a hub that did nothing.
    EXPECT_EQ(fetchDoneCount, 1);
    EXPECT_FALSE(log.Contains("Norv MOD"));
    EXPECT_FALSE(log.Contains("Norv RemoteConfig"));
    EXPECT_FALSE(log.Contains("[<color=orange>Analytics</color>]"));

    log.Clear();
    Launch();
    NorvCommonHooks::DisableAllDebugLog = [] { return true; };
    StartHub();
    engine().Advance(1.5f);
    EXPECT_FALSE(log.Contains("Norv MOD"))
        << "the common layer's switch turns every debug line off";
}

TEST_F(NorvMODTest, TheUserActiveRecordIsWrittenAtOnceAndOnPause) {
    NorvMOD* hub = LaunchAndStart();
    const std::string stored = engine::PlayerPrefs::GetString(UserActiveData::STORE_KEY);
    EXPECT_EQ(
        stored,
        R"({"UserActiveSession":1,"UserActiveDay":0,"LastActiveDateTime":"2026-03-05T00:00:00"})");
    // With the key gone, finding the text again proves that pausing wrote it. The text is the same
    // as before, so a pause does not count as another session.
    engine::PlayerPrefs::DeleteKey(UserActiveData::STORE_KEY);
    engine().SetPaused(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(UserActiveData::STORE_KEY), stored);
    EXPECT_EQ(hub->userActiveData.UserActiveSession, 1);
}
