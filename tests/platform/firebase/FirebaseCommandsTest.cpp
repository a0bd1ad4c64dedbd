/*
 * Drives the Firebase sandbox through the JSON command lines of the automation driver and checks
 * both the replies and the effect on the services. The fixture boots an engine, points the remote
 * config at a file in a temporary directory and registers the commands. Tests then send a line,
 * let engine time pass and look at what the services answered. Time moves only when a test steps
 * or advances the engine, or when a command such as until does so.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "firebase/FirebaseCommands.h"
#include "firebase/FirebaseServices.h"
#include "platform/storage/ScopedTempDir.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace engine::firebase;
using Json = nlohmann::json;

namespace {

class FirebaseCommandsTest : public ::testing::Test {
protected:
    // The driver is built on the engine, so the engine has to be declared before it. Scene 0 is
    // registered before Boot(0) asks for it, and the services are configured before the commands
    // that use them are registered.
    FirebaseCommandsTest() : driver(engine) {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
        WriteBytes(dir / "remote.json", R"({"greeting":"hello","count":"3"})");
        FirebaseSettings settings;
        settings.remoteConfigSource = (dir / "remote.json").string();
        settings.sandbox = SandboxSettings{};
        FirebaseServices::Configure(settings);
        RegisterFirebaseCommands(driver);
    }
    Json Send(const std::string& line) { return Json::parse(driver.ExecuteLine(line)); }
    // Fetches without a cache allowance and activates from inside the callback, whatever state
    // came back. An empty result means that no answer arrived within the advanced second.
    std::optional<FetchTaskState> FetchAndActivate() {
        // The slot is shared with the callback, so a late answer would still write to live memory
        // after this method has returned.
        auto result = std::make_shared<std::optional<FetchTaskState>>();
        auto& remote = FirebaseServices::RemoteConfig();
        remote.FetchAsync(0, [result, &remote](FetchTaskState s) {
            *result = s;
            remote.ActivateAsync(nullptr);
        });
        engine.Advance(1.0f);
        return *result;
    }

    ScopedTempDir dir;
    Engine engine;
    Driver driver;
};

}  // namespace

TEST_F(FirebaseCommandsTest, RemoteConfigCommandSetsTheOutcomeAndTheServersValues) {
    EXPECT_TRUE(Send(R"({"cmd":"remoteconfig","outcome":"throttled"})")["ok"]);
    EXPECT_EQ(FetchAndActivate(), FetchTaskState::Faulted);
    Json state = Send(R"({"cmd":"remoteconfig"})");
    EXPECT_EQ(state["info"]["reason"], "Throttled");
    EXPECT_GT(state["info"]["throttleEnd"].get<std::int64_t>(), 0);

    // A null in "set" removes the key the server file provides, and the number 4 is served as the
    // text "4". That is why count, which is "3" in the file, is gone from the active values below.
    EXPECT_TRUE(Send(
        R"({"cmd":"remoteconfig","outcome":"success","set":{"greeting":"over","count":null,"n":4}})")
                    ["ok"]);
    EXPECT_EQ(FetchAndActivate(), FetchTaskState::Completed);
    state = Send(R"({"cmd":"remoteconfig"})");
    EXPECT_EQ(state["active"], Json::parse(R"({"greeting":"over","n":"4"})"));
    // Two fetches have run by now, but the throttled one does not count as a network fetch.
    EXPECT_EQ(state["networkFetches"], 1);

    // The same outcome field also steers the dependency check of the app service, not just the
    // fetch.
    EXPECT_TRUE(Send(R"({"cmd":"remoteconfig","outcome":"unavailable"})")["ok"]);
    auto status = std::make_shared<std::optional<DependencyStatus>>();
    FirebaseServices::App().CheckAndFixDependencies([status](DependencyStatus s) { *status = s; });
    engine.Advance(1.0f);
    EXPECT_EQ(*status, DependencyStatus::UnavailableOther);
}

TEST_F(FirebaseCommandsTest, EventsCommandAnswersTheEventsFromAnIndexOn) {
    auto& analytics = FirebaseServices::Analytics();
    analytics.LogEvent("loading_start");
    analytics.LogEvent("level_start", {{"level_number", 2}, {"map", "party"}});
    analytics.LogEvent("level_end", {{"playtime", 4.5}});

    // With three events logged, since 1 leaves out index 0 and answers indexes 1 and 2, while
    // count still gives the total of 3. An index past the end, such as 99, gives an empty list and
    // not an error.
    Json answer = Send(R"({"cmd":"events","since":1})");
    ASSERT_TRUE(answer["ok"]);
    EXPECT_EQ(answer["count"], 3);
    ASSERT_EQ(answer["events"].size(), 2u);
    EXPECT_EQ(answer["events"][0]["index"], 1);
    EXPECT_EQ(answer["events"][0]["name"], "level_start");
    EXPECT_EQ(answer["events"][0]["params"], Json::parse(R"({"level_number":2,"map":"party"})"));
    EXPECT_EQ(answer["events"][1]["params"]["playtime"], 4.5);
    EXPECT_EQ(Send(R"({"cmd":"events"})")["events"].size(), 3u);
    EXPECT_TRUE(Send(R"({"cmd":"events","since":99})")["events"].empty());
}

TEST_F(FirebaseCommandsTest, MessageCommandReachesTheSubscribersAtTheNextFrame) {
    std::vector<std::string> received;
    FirebaseServices::Messaging().Subscribe(
        nullptr, [&](const RemoteMessage& m) { received.push_back(m.from); });
    EXPECT_TRUE(Send(R"({"cmd":"message","from":"campaign","data":{"k":"v"}})")["ok"]);
    EXPECT_TRUE(received.empty()) << "delivered on a later frame, as the service does";
    engine.StepFrames(1);
    EXPECT_EQ(received, std::vector<std::string>{"campaign"});
}

TEST_F(FirebaseCommandsTest, BadRequestsAnswerAnError) {
    // These lines are well-formed JSON, so what is refused is a field: an unknown word, a wrong
    // type, a negative index or a missing sender. A message's data takes texts, hence the refusal
    // of the number 1.
    const char* bad[] = {
        R"({"cmd":"remoteconfig","outcome":"maybe"})",
        R"({"cmd":"remoteconfig","outcome":3})",
        R"({"cmd":"remoteconfig","set":[1]})",
        R"({"cmd":"remoteconfig","set":{"k":{}}})",
        R"({"cmd":"remoteconfig","dependency":"soon"})",
        R"({"cmd":"events","since":-1})",
        R"({"cmd":"events","since":"1"})",
        R"({"cmd":"message"})",
        R"({"cmd":"message","from":"x","data":{"k":1}})",
    };
    for (const char* line : bad) {
        Json answer = Send(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

TEST_F(FirebaseCommandsTest, UntilWaitsForAnAnalyticsEventLoggedFromNowOn) {
    // This event takes index 0 before the command starts. The scheduled one follows half a second
    // later as index 1, and that is the one the command must report.
    FirebaseServices::Analytics().LogEvent("level_submit");
    engine.scheduler().After(0.5f, [] { FirebaseServices::Analytics().LogEvent("level_submit"); });
    Json waited = Send(R"({"cmd":"until","event":"level_submit","timeout":2})");
    ASSERT_TRUE(waited["ok"]) << waited.dump();
    EXPECT_EQ(waited["index"], 1) << "the one logged before the command does not count";
    // At 60 frames a second, half a second is 30 frames; the bound of 29 leaves one frame for
    // rounding.
    EXPECT_GE(waited["frames"].get<int>(), 29);
    // An explicit since of 0 lets the past event count, so the command succeeds even with no time
    // to wait.
    EXPECT_EQ(Send(R"({"cmd":"until","event":"level_submit","since":0,"timeout":0})")["index"], 0);
    Json missing = Send(R"({"cmd":"until","event":"never_logged","timeout":0.1})");
    EXPECT_FALSE(missing["ok"]);
    EXPECT_NE(missing["error"].get<std::string>().find("never_logged"), std::string::npos);
}

TEST_F(FirebaseCommandsTest, TheFetchFailsWhileTheNetworkCommandSaysOffline) {
    Json offline = Send(R"({"cmd":"network","online":false})");
    EXPECT_FALSE(offline["online"]);
    EXPECT_EQ(FetchAndActivate(), FetchTaskState::Faulted);
    // Going online again is enough for the next fetch to succeed; the failed one leaves nothing
    // that holds it back.
    Send(R"({"cmd":"network","online":true})");
    EXPECT_EQ(FetchAndActivate(), FetchTaskState::Completed);
}
