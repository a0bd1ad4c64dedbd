/*
 * Exercises Driver, which takes one JSON request per line and answers each with one JSON line, on
 * top of a real Engine. Tests either pass a single line to ExecuteLine or hand Run a whole input
 * and read the collected answers. Run can end by end of input, the quit command, the game's own
 * quit or a stop signal, and the store shows whether the game's exit callbacks ran. The network
 * flag and the stop signal are static state, so a test that changes one resets it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "automation/Driver.h"
#include "automation/LineReader.h"
#include "device/Device.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/StopSignal.h"
#include "runtime/Time.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Writes to the store when the app pauses and quits, as the game's managers do.
struct SavesOnExit : Component {
    // Counts pauses instead of setting a flag, so a test can tell one pause from two. Resuming
    // leaves the count alone.
    void OnApplicationPause(bool paused) override {
        if (paused)
            Engine::Get().store().SetInt("pausedSaves",
                                         Engine::Get().store().GetInt("pausedSaves") + 1);
    }
    void OnApplicationQuit() override { Engine::Get().store().SetString("SaveGameData", "{}"); }
};

// Boots scene 0 with a root object carrying SavesOnExit, so the tests based on this fixture can
// check the exit writes.
class DriverTest : public ::testing::Test {
protected:
    DriverTest() : driver(engine) {
        engine.scenes().Register(0, "start_scene",
                                 [] { GameObject::Create("root")->AddComponent<SavesOnExit>(); });
        engine.scenes().Register(2, "home_scene", [] {});
        engine.Boot(0);
    }
    // Json::parse throws on malformed text, so each call also checks that the answer is valid
    // JSON. A blank line is answered with an empty string and cannot go through here.
    Json Send(const std::string& line) { return Json::parse(driver.ExecuteLine(line)); }
    // Must be declared before driver: members are built in this order, and driver's constructor
    // takes the engine.
    Engine engine;
    Driver driver;
};

}  // namespace

TEST_F(DriverTest, BuiltinCommandsAnswerWithTheirState) {
    EXPECT_EQ(Send(R"({"cmd":"scene"})")["name"], "start_scene");
    // Half a second gives 30 frames, so one frame is 1/60 s. "frames" counts this command's own
    // steps, while "frame" in the next answer is the running total, 30 + 3 = 33.
    EXPECT_EQ(Send(R"({"cmd":"advance","seconds":0.5})")["frames"], 30);
    EXPECT_EQ(Send(R"({"cmd":"frames","count":3})")["frame"], 33);
    EXPECT_TRUE(Send(R"({"cmd":"setpref","key":"keyCoin","int":250})")["ok"]);
    EXPECT_TRUE(Send(R"({"cmd":"setpref","key":"keyUsername","string":"Mia"})")["ok"]);
    Json coin = Send(R"({"cmd":"pref","key":"keyCoin"})");
    EXPECT_EQ(coin["value"], 250);
    EXPECT_EQ(coin["type"], "int");
    // An absent key is a normal answer with "exists" false, not an error.
    EXPECT_FALSE(Send(R"({"cmd":"pref","key":"nothing"})")["exists"]);
    EXPECT_EQ(Send(R"({"cmd":"prefs"})")["prefs"]["keyUsername"], "Mia");
    EXPECT_EQ(Send(R"({"cmd":"clock","local":"2026-03-05T09:00:00"})")["local"],
              "2026-03-05T09:00:00");
    // Reads the engine's clock itself, since the answer above could merely echo the request.
    EXPECT_EQ(engine.clock().Local().hour, 9);
    EXPECT_FALSE(Send(R"({"cmd":"network","online":false})")["online"]);
    EXPECT_FALSE(Device::IsInternetReachable());
    // The flag is static and would otherwise stay offline for later tests.
    Device::SetInternetReachable(true);
}

TEST_F(DriverTest, BadRequestsAnswerAnErrorAndTheRunGoesOn) {
    // Covers text that is not JSON, JSON that is no object, a missing or unknown command, missing
    // arguments, and values out of range. For instance 99999999999 exceeds the 32-bit limit of
    // 2147483647, and 1.5 is no frame count.
    const char* bad[] = {
        "not json",
        "[1,2]",
        R"({"nocmd":1})",
        R"({"cmd":"teleport"})",
        R"({"cmd":"advance"})",
        R"({"cmd":"advance","seconds":-1})",
        R"({"cmd":"advance","seconds":1e12})",
        R"({"cmd":"frames","count":1.5})",
        R"({"cmd":"setpref","key":"k"})",
        R"({"cmd":"setpref","key":"k","int":99999999999})",
        R"({"cmd":"clock","local":"2026-13-40T99:00"})",
        R"({"cmd":"pref"})",
    };
    for (const char* line : bad) {
        Json answer = Send(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_TRUE(Send(R"({"cmd":"scene"})")["ok"]);
    // A blank line gets no answer at all, so a script can receive fewer answers than it sent
    // lines.
    EXPECT_EQ(driver.ExecuteLine("   "), "");
}

TEST_F(DriverTest, EndOfInputQuitsWithThePauseAndQuitWrites) {
    std::istringstream in("{\"cmd\":\"advance\",\"seconds\":0.1}\n{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    std::string written = out.str();
    // Two requests give two answer lines; reaching the end of the input adds none.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
    EXPECT_TRUE(driver.finished());
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.store().GetInt("pausedSaves"), 1);
    EXPECT_EQ(engine.store().GetString("SaveGameData"), "{}");
}

TEST_F(DriverTest, QuitCommandStopsReadingAndModulesCanAddCommands) {
    // A handler fills the answer and returns an empty string for success; Driver adds "ok" itself.
    driver.Register("echo", [](const Driver::Json& req, Driver::Json& ans) -> std::string {
        ans["said"] = req.value("text", "");
        return {};
    });
    std::istringstream in(
        "{\"cmd\":\"echo\",\"text\":\"hi\"}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    // The scene request after quit is never answered. The keys come out sorted, as nlohmann's
    // default object keeps them, which is why "ok" precedes "said".
    EXPECT_EQ(out.str(), "{\"ok\":true,\"said\":\"hi\"}\n{\"ok\":true}\n");
}

namespace {

// A script line of the ads command with a member nested 100,000 deep.
std::string DeepLine() {
    return R"({"cmd":"ads","set":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
}

// Calls the game's own quit when its command comes, as the Quit button does.
struct QuitsOnCue : Component {
    // Looks at the store in each frame, so the quit happens while a command is stepping frames.
    void Update() override {
        if (Engine::Get().store().GetInt("quitNow") == 1) Application::Quit();
    }
};

}  // namespace

TEST_F(DriverTest, HostileLinesAnswerAShortErrorAndTheRunGoesOn) {
    // As the ads command does: it forwards a copy of the request.
    driver.Register("ads", [](const Driver::Json& req, Driver::Json& ans) -> std::string {
        // Copying a JSON value recurses once per level, so a request as deep as DeepLine has to be
        // refused before it gets here.
        Driver::Json forward = req;
        ans["members"] = forward.size();
        return {};
    });
    Json deep = Send(DeepLine());
    EXPECT_FALSE(deep["ok"]);
    EXPECT_NE(deep["error"].get<std::string>().find("nested deeper than 64"), std::string::npos);
    std::string wide = R"({"cmd":"scene","x":{)";
    // Writes "0":0,"1":0 and so on, with a comma before every member but the first. The line comes
    // to about 189 KB, far below the line cap, and is only two levels deep, so its refusal comes
    // from the number of members.
    for (int i = 0; i < 20000; ++i) wide += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    EXPECT_FALSE(Send(wide + "}}")["ok"]);

    // A line past the cap is skipped to its end; the next one is answered.
    std::istringstream in(std::string(LineReader::MAX_LINE_BYTES + 10, ' ') +
                          "\n{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    std::istringstream answers(out.str());
    std::string first, second;
    std::getline(answers, first);
    std::getline(answers, second);
    // The skipped line still gets one answer, so the scene answer is the second line. It held only
    // spaces, yet it is reported as too long and not ignored as blank.
    EXPECT_NE(first.find("longer than 4 MiB"), std::string::npos) << first;
    EXPECT_EQ(Json::parse(second)["name"], "start_scene");
}

TEST_F(DriverTest, WhilePausedNoFrameRunsAndWaitsEndByTheirTimeoutInRealTime) {
    Send(R"({"cmd":"pause"})");
    for (const char* line : {R"({"cmd":"frames","count":3})", R"({"cmd":"advance","seconds":1})"}) {
        Json answer = Send(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_NE(answer["error"].get<std::string>().find("paused"), std::string::npos) << line;
    }
    EXPECT_EQ(engine.time().frameCount, 0);
    // Game time stands still during a pause, so this wait can only end because its timeout runs on
    // real time.
    Json waited = Send(R"({"cmd":"until","pref":"neverSet","timeout":0.2})");
    EXPECT_FALSE(waited["ok"]);
    EXPECT_NE(waited["error"].get<std::string>().find("paused"), std::string::npos);
    Send(R"({"cmd":"resume"})");
    EXPECT_EQ(Send(R"({"cmd":"frames","count":3})")["ran"], 3);
}

TEST_F(DriverTest, UntilWaitsForAStoreValue) {
    // Both changes are scheduled in game time, so they happen while the until commands step
    // frames.
    engine.scheduler().After(0.5f, [] { Engine::Get().store().SetInt("keyCoin", 40); });
    engine.scheduler().After(1.0f, [] { Engine::Get().store().SetInt("keyCoin", 90); });
    // Without "equals" the key only has to exist, so the wait ends at the first value, 40. The
    // next one passes over 40 and waits for 90.
    Json appeared = Send(R"({"cmd":"until","pref":"keyCoin","timeout":2})");
    EXPECT_TRUE(appeared["ok"]);
    EXPECT_EQ(appeared["value"], 40);
    Json equal = Send(R"({"cmd":"until","pref":"keyCoin","equals":90,"timeout":2})");
    EXPECT_TRUE(equal["ok"]);
    EXPECT_GE(engine.time().time, 1.0);
    // The stored value is a number and never equals the string "x", so this ends by its timeout.
    EXPECT_FALSE(Send(R"({"cmd":"until","pref":"keyCoin","equals":"x","timeout":0.1})")["ok"]);
    for (const char* bad : {R"({"cmd":"until"})", R"({"cmd":"until","pref":3})",
                            R"({"cmd":"until","pref":"k","timeout":"soon"})"}) {
        EXPECT_FALSE(Send(bad)["ok"]) << bad;
    }
}

TEST_F(DriverTest, FocusIsSentToEveryComponent) {
    struct Focus : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
    };
    auto* focus = GameObject::Create("focus")->AddComponent<Focus>();
    engine.StepFrames(1);
    EXPECT_TRUE(Send(R"({"cmd":"focus","focused":false})")["ok"]);
    EXPECT_TRUE(Send(R"({"cmd":"focus","focused":true})")["ok"]);
    // A request without "focused" is refused and reaches no component, which is why only two calls
    // are recorded.
    EXPECT_FALSE(Send(R"({"cmd":"focus"})")["ok"]);
    EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
}

TEST_F(DriverTest, TheGamesOwnQuitEndsTheRunAsTheQuitCommandDoes) {
    GameObject::Create("quitter")->AddComponent<QuitsOnCue>();
    // setpref gives the cue, and the frames command then runs the Update that quits. Its answer
    // carries "quit", and the scene request is left unanswered.
    std::istringstream in(
        "{\"cmd\":\"setpref\",\"key\":\"quitNow\",\"int\":1}\n{\"cmd\":\"frames\",\"count\":5}\n"
        "{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    std::string written = out.str();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2) << written;
    EXPECT_NE(written.find("\"quit\":true"), std::string::npos) << written;
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(engine.store().GetString("SaveGameData"), "{}");
}

TEST_F(DriverTest, AStopSignalQuitsCleanlyWhetherIdleOrBusy) {
    // Idle: waiting on an input that stays open.
    int fds[2];
    // Nothing is written to the pipe and its write end stays open, so the reader sees neither data
    // nor end of input. Only the stop request can end Run.
    ASSERT_EQ(::pipe(fds), 0);
    // The 200 ms delay gives Run time to be waiting on the pipe before the request comes.
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        StopSignal::Request();
    });
    LineReader reader(fds[0]);
    std::ostringstream out;
    driver.Run(reader, out);
    stopper.join();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(engine.store().GetInt("pausedSaves"), 1);
    EXPECT_EQ(engine.store().GetString("SaveGameData"), "{}");
    ::close(fds[0]);
    ::close(fds[1]);
    // The request stays set until it is reset, and would stop the runs of later tests.
    StopSignal::Reset();
}

TEST(DriverStopTest, AStopSignalEndsALongAdvance) {
    Engine engine;
    engine.scenes().Register(0, "start_scene", [] {});
    engine.Boot(0);
    Driver driver(engine);
    // Fires at 2 s of game time, in the middle of the advance below. That asks for a whole day,
    // 86400 * 60 = 5184000 frames, so stopping before 3 s shows that the signal is checked during
    // the stepping.
    engine.scheduler().After(2.0f, [] { StopSignal::Request(); });
    Json answer = Json::parse(driver.ExecuteLine(R"({"cmd":"advance","seconds":86400})"));
    EXPECT_LT(engine.time().time, 3.0);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(answer["quit"], true);
    StopSignal::Reset();
}
