// Start-up of the real binary: a fresh data directory, the driver on a pipe
// (so the test can wait for the network between commands), and remote values
// from a local HTTP server on an OS-chosen loopback port — answering, down,
// hanging, or answering garbage.
#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using e2e::GameProcess;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// Remote values on 127.0.0.1: /config answers `values`, /garbage answers
// HTML, /hang sends the start of an answer and then nothing until stopped.
class RemoteServer {
public:
    RemoteServer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(values.dump(), "application/json");
        });
        server_.Get("/late", [this](const httplib::Request&, httplib::Response& res) {
            // In time for the request, but far slower than the driver steps frames.
            std::this_thread::sleep_for(600ms);
            res.set_content(values.dump(), "application/json");
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>maintenance</html>", "text/html");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json",
                                             [this](std::size_t, httplib::DataSink& sink) {
                                                 std::this_thread::sleep_for(50ms);
                                                 return !stopping_ && sink.write(" ", 1);
                                             });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~RemoteServer() { Stop(); }
    void Stop() {
        if (!thread_.joinable()) return;
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    Json values = Json::object();

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        dataDir = fs::temp_directory_path() /
                  ("ds-startup-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    ~StartUpTest() override { fs::remove_all(dataDir); }

    // Steps the game one frame at a time (giving the network real time
    // between frames) until an analytics event of that name was logged.
    bool WaitForEvent(GameProcess& game, const std::string& name,
                      std::chrono::milliseconds limit = 15000ms) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            game.Send({{"cmd", "frames"}, {"count", 1}});
            const Json answer = game.Send({{"cmd", "events"}});
            for (const auto& e : answer["events"]) {
                if (e["name"] == name) return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    // Up to the home scene: the remote fetch is given the time it needs
    // first, then the loading bar runs in game time.
    Json ReachHome(GameProcess& game, const char* fetchEvent = "remote_config_load_success") {
        bool fetched = WaitForEvent(game, fetchEvent);
        EXPECT_TRUE(fetched) << fetchEvent << " never came";
        Json until = game.Send({{"cmd", "until"}, {"name", "HomeScreen"}, {"timeout", 20}});
        EXPECT_EQ(until["ok"], true) << until.dump();
        return game.Send({{"cmd", "scene"}});
    }
    Json Pref(GameProcess& game, const char* key) {
        return game.Send({{"cmd", "pref"}, {"key", key}})["value"];
    }

    std::vector<std::string> EventFileNames() {
        std::vector<std::string> names;
        std::ifstream in(dataDir / "analytics" / "events.ndjson");
        std::string line;
        while (std::getline(in, line)) names.push_back(Json::parse(line)["name"]);
        return names;
    }

    fs::path dataDir;
};

}  // namespace

TEST_F(StartUpTest, AFreshInstallReachesHomeAfterTheLoadingBarWithTheLaunchEventsInOrder) {
    GameProcess game(dataDir, {});
    EXPECT_EQ(game.Send({{"cmd", "scene"}})["index"], 0);
    // Before the bar is through, the game is still in scene 0.
    game.Send({{"cmd", "until"}, {"name", "LoadingPopup"}, {"timeout", 10}});
    game.Send({{"cmd", "advance"}, {"seconds", 5}});
    EXPECT_EQ(game.Send({{"cmd", "scene"}})["index"], 0);
    Json scene = ReachHome(game);
    EXPECT_EQ(scene["index"], 2);
    EXPECT_EQ(scene["name"], "home_scene");
    ASSERT_EQ(game.Quit(), 0);
    // The launch events come first, in order; the sandbox networks' ad loads
    // follow once the ad layer has started.
    std::vector<std::string> launch = {"loading_start",        "campaign_first_open",
                                       "campaign_session_1",   "general_user_active",
                                       "campaign_first_open",  "remote_config_load_success",
                                       "remote_config_success"};
    std::vector<std::string> names = EventFileNames();
    ASSERT_GE(names.size(), launch.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(),
                                       names.begin() + static_cast<std::ptrdiff_t>(launch.size())),
              launch);
    EXPECT_NE(std::find(names.begin(), names.end(), "ad_inter_load_success"), names.end());
}

TEST_F(StartUpTest, ValuesFromARemoteServerTakeEffect) {
    RemoteServer server;
    server.values = {{"config_rate", "2_4"},
                     {"inter_frequency", "45"},
                     {"collapsible_banner", "false"},
                     {"rate_inter_aoa", "100_0"}};
    GameProcess game(dataDir, {"--remote-config", server.Url("/config")});
    EXPECT_EQ(ReachHome(game)["index"], 2);
    game.Send({{"cmd", "frames"}, {"count", 2}});
    EXPECT_EQ(Pref(game, "config_rate"), "2_4");
    EXPECT_EQ(Pref(game, "rate_inter_aoa"), "100_0");
    EXPECT_EQ(Pref(game, "inter_frequency"), "45");
    EXPECT_EQ(Pref(game, "collapsible_banner"), 0);
    // The back key's first press is no rate count any more: the quit popup.
    game.Send({{"cmd", "back"}});
    game.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"name", "QuitPopup"}})["object"]["active"], true);
    EXPECT_EQ(game.Send({{"cmd", "get"}, {"name", "RatePopup"}})["object"]["active"], false);
    EXPECT_EQ(game.Quit(), 0);
}

TEST_F(StartUpTest, AServerThatIsDownHangsOrAnswersGarbageStillLetsTheGameStart) {
    struct Case {
        const char* label;
        const char* path;
        bool stopFirst;
    };
    const Case cases[] = {
        {"down", "/config", true},
        {"hanging", "/hang", false},
        {"garbage", "/garbage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        RemoteServer server;
        if (c.stopFirst) server.Stop();
        GameProcess game(dataDir, {"--remote-config", server.Url(c.path)});
        Json scene = ReachHome(game, "remote_config_load_failed");
        EXPECT_EQ(scene["name"], "home_scene");
        game.Send({{"cmd", "frames"}, {"count", 2}});
        // The authored and compiled defaults apply.
        EXPECT_EQ(Pref(game, "config_rate"), "1_3_5_10_20");
        EXPECT_EQ(Pref(game, "interval_show_collapsible_banner"), 10.0);
        EXPECT_EQ(Pref(game, "show_collapsible_banner_home_scene"), 0);
        EXPECT_TRUE(Pref(game, "inter_frequency").is_null())
            << "nothing cached from a failed fetch";
        server.Stop();
        EXPECT_EQ(game.Quit(), 0);
        // Each of the two fetches says once why it failed.
        const std::string err = game.Stderr();
        std::size_t lines = 0;
        for (std::size_t at = err.find("fetch failed"); at != std::string::npos;
             at = err.find("fetch failed", at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 2u) << err.substr(0, 2000);
    }
}

TEST_F(StartUpTest, AStopSignalQuitsAScriptedRunCleanlyIdleOrBusy) {
    struct Case {
        const char* what;
        int signal;
        bool busy;
    };
    for (const Case& c :
         {Case{"idle, SIGTERM", SIGTERM, false}, Case{"busy, SIGINT", SIGINT, true}}) {
        SCOPED_TRACE(c.what);
        {
            GameProcess game(dataDir, {});
            ASSERT_EQ(
                game.Send({{"cmd", "setpref"}, {"key", "keyStopped"}, {"string", c.what}})["ok"],
                true);
            if (c.busy) game.Write(R"({"cmd":"advance","seconds":86400})");
            std::this_thread::sleep_for(300ms);
            EXPECT_EQ(game.SignalAndWait(c.signal, 15000ms), 0) << game.Stderr();
        }
        GameProcess next(dataDir, {});
        EXPECT_EQ(Pref(next, "keyStopped"), c.what) << "flushed on the way out";
        EXPECT_EQ(next.Quit(), 0);
    }
}

TEST_F(StartUpTest, TheInGameQuitButtonEndsAScriptedRunAsQuitDoes) {
    GameProcess game(dataDir, {});
    ASSERT_EQ(game.Send({{"cmd", "until"}, {"name", "HomeScreen"}, {"timeout", 30}})["ok"], true);
    ASSERT_EQ(game.Send({{"cmd", "setpref"}, {"key", "keyBeforeQuit"}, {"int", 1}})["ok"], true);
    // The first back key offers the rate popup; the second, the quit popup.
    ASSERT_EQ(game.Send({{"cmd", "setpref"}, {"key", "countTapExit"}, {"int", 1}})["ok"], true);
    // Past the start-up ad, which holds the back key while it is up.
    game.Send({{"cmd", "advance"}, {"seconds", 15}});
    ASSERT_EQ(game.Send({{"cmd", "back"}})["ok"], true);
    ASSERT_EQ(game.Send({{"cmd", "until"}, {"name", "ButtonQuitYes"}, {"timeout", 5}})["ok"], true);
    game.Send({{"cmd", "advance"}, {"seconds", 1}});
    Json tapped = game.Send({{"cmd", "tap"}, {"name", "ButtonQuitYes"}});
    EXPECT_EQ(tapped["ok"], true) << tapped.dump();
    EXPECT_EQ(tapped["quit"], true) << tapped.dump();
    EXPECT_TRUE(game.Send({{"cmd", "scene"}}).is_discarded())
        << "nothing is answered after the quit";
    EXPECT_EQ(game.Quit(), 0);
    GameProcess next(dataDir, {});
    EXPECT_EQ(Pref(next, "keyBeforeQuit"), 1);
}

TEST_F(StartUpTest, AnAdvanceRightAfterLaunchStillGetsTheServersValues) {
    RemoteServer server;
    server.values = {{"inter_frequency", "45"}};
    GameProcess game(dataDir, {"--remote-config", server.Url("/late")});
    // No waiting for the network: the driver holds game time for the request.
    ASSERT_EQ(game.Send({{"cmd", "advance"}, {"seconds", 12}})["ok"], true);
    EXPECT_EQ(Pref(game, "inter_frequency"), "45");
    bool loaded = false;
    const Json events = game.Send({{"cmd", "events"}});
    for (const auto& e : events["events"]) loaded |= e["name"] == "remote_config_load_success";
    EXPECT_TRUE(loaded);
    EXPECT_EQ(game.Quit(), 0);
}
