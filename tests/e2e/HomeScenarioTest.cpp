// The home screen, a fashion event and the daily spin played through the
// driver on the real binary with a set clock: gates and bar at 0 and at 20
// trophies across a relaunch, joining the wedding event and starting its
// matches, the leaderboard, the end of the run with its reward claimed once,
// the restart, and spins paid by the free ticket and by a video.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using e2e::GameProcess;

class HomeScenarioTest : public ::testing::Test {
protected:
    HomeScenarioTest() {
        dataDir = fs::temp_directory_path() / ("ds-home-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    ~HomeScenarioTest() override { fs::remove_all(dataDir); }

    static Json Ok(GameProcess& game, const Json& command) {
        Json answer = game.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    static void Tap(GameProcess& game, const std::string& name, double wait = 1.0) {
        Ok(game, {{"cmd", "tap"}, {"name", name}});
        Ok(game, {{"cmd", "advance"}, {"seconds", wait}});
    }
    static void ToHome(GameProcess& game) {
        Ok(game, {{"cmd", "until"}, {"name", "HomeScreen"}, {"timeout", 30}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 6}});  // past the start-up ad
        // A player past the first match: no first-play guide over the buttons.
        Ok(game, {{"cmd", "setpref"}, {"key", "keynameCurrentTutorialIndex"}, {"int", 16}});
        Ok(game, {{"cmd", "frames"}, {"count", 2}});
    }
    static int Pref(GameProcess& game, const std::string& key) {
        Json v = game.Send({{"cmd", "pref"}, {"key", key}})["value"];
        return v.is_number() ? v.get<int>() : 0;
    }
    static Json Event(GameProcess& game) {
        return Ok(game, {{"cmd", "event"}, {"type", "wedding"}});
    }

    fs::path dataDir;
};

TEST_F(HomeScenarioTest, GatesEventAndSpin) {
    const std::vector<std::string> clock = {"--clock", "2026-03-05T09:00:00"};
    {
        GameProcess game(dataDir, clock);
        ToHome(game);
        Json home = Ok(game, {{"cmd", "home"}});
        EXPECT_EQ(home["trophies"], 0);
        EXPECT_TRUE(home["lockCoverSpin"].get<bool>());
        EXPECT_TRUE(home["lockCoverDecor"].get<bool>());
        EXPECT_TRUE(home["lockCoverEvent"].get<bool>());
        EXPECT_FALSE(home["eventButtons"].get<bool>());
        EXPECT_EQ(home["bar"], "0/10");
        Ok(game, {{"cmd", "setpref"}, {"key", "keynameCurrentTropyCount"}, {"int", 20}});
        Ok(game, {{"cmd", "setpref"}, {"key", "keyCoin"}, {"int", 1000}});
        Ok(game, {{"cmd", "setpref"}, {"key", "keyTicket"}, {"int", 3}});
        EXPECT_EQ(game.Quit(), 0);
    }
    {
        GameProcess game(dataDir, clock);
        ToHome(game);
        Json home = Ok(game, {{"cmd", "home"}});
        EXPECT_EQ(home["trophies"], 20);
        EXPECT_FALSE(home["lockCoverSpin"].get<bool>());
        EXPECT_FALSE(home["lockCoverDecor"].get<bool>());
        EXPECT_FALSE(home["lockCoverEvent"].get<bool>());
        EXPECT_TRUE(home["eventButtons"].get<bool>());
        EXPECT_EQ(home["bar"], "20/30");

        // Join the wedding event: one ticket; the board has the player.
        Tap(game, "ButtonEventWedding");
        Json event = Event(game);
        EXPECT_EQ(event["remaining"], "1d 01h 00m");
        Tap(game, "ButtonJoin");
        event = Event(game);
        EXPECT_TRUE(event["joined"].get<bool>());
        EXPECT_EQ(event["entries"], 30);
        EXPECT_EQ(Pref(game, "keyTicket"), 2);
        // Play: the coins are taken and the match starts for the event.
        Tap(game, "ButtonStart", 0.5);
        EXPECT_EQ(Pref(game, "keyCoin"), 950);
        Ok(game, {{"cmd", "until"}, {"name", "DressUpScreen"}, {"timeout", 20}});
        EXPECT_EQ(game.Quit(), 0);
    }
    {
        GameProcess game(dataDir, clock);
        ToHome(game);
        // Two event matches' scores, as the match's result writes them.
        Ok(game, {{"cmd", "setpref"},
                  {"key",
                   "keynameFashionEventDataScore"
                   "wedding"},
                  {"int", 760 + 845}});
        Tap(game, "ButtonEventWedding");
        Json event = Event(game);
        EXPECT_EQ(event["boardScore"], 1605);
        const int rank = event["rank"];
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 30);
        EXPECT_TRUE(Ok(game, {{"cmd", "get"}, {"name", "LeaderboardPanel"}})["object"]["active"]
                        .get<bool>());

        // Past the run's end (it began yesterday at 10:00 and lasts two days).
        Ok(game, {{"cmd", "clock"}, {"local", "2026-03-06T10:30:00"}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 61}});
        event = Event(game);
        EXPECT_TRUE(event["ended"].get<bool>());
        const int reward = event["reward"];
        const int before = Pref(game, "keyCoin");
        ASSERT_GT(reward, 0) << "rank " << event["rank"];
        Ok(game, {{"cmd", "tap"}, {"name", "ButtonReceive"}});
        Json again =
            game.Send({{"cmd", "tap"}, {"name", "ButtonReceive"}});  // gone, or pays nothing
        Ok(game, {{"cmd", "advance"}, {"seconds", 1}});
        EXPECT_EQ(Pref(game, "keyCoin"), before + reward) << again.dump();
        EXPECT_TRUE(Event(game)["claimed"].get<bool>());

        // After the pause the run restarts today at 10:00 with a clean slate.
        Ok(game, {{"cmd", "clock"}, {"local", "2026-03-06T11:30:00"}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 61}});
        event = Event(game);
        EXPECT_FALSE(event["ended"].get<bool>());
        EXPECT_FALSE(event["joined"].get<bool>());
        EXPECT_FALSE(event["claimed"].get<bool>());
        EXPECT_EQ(event["score"], 0);
        EXPECT_EQ(event["remaining"], "1d 22h 30m");
        EXPECT_EQ(game.Quit(), 0);
    }
    {
        GameProcess game(dataDir, clock);
        ToHome(game);
        Ok(game, {{"cmd", "setpref"}, {"key", "keySpinTicket"}, {"int", 1}});
        const int coins = Pref(game, "keyCoin"), tickets = Pref(game, "keyTicket");
        Tap(game, "ButtonSpin");
        Json spin = Ok(game, {{"cmd", "spin"}});
        EXPECT_TRUE(spin["freeButton"].get<bool>());
        Ok(game, {{"cmd", "tap"}, {"name", "ButtonFreeSpin"}});
        EXPECT_EQ(Pref(game, "keySpinTicket"), 0);
        EXPECT_TRUE(Ok(game, {{"cmd", "spin"}})["rotating"].get<bool>());
        Ok(game, {{"cmd", "advance"}, {"seconds", 15}});  // the slow-down takes about ten seconds
        spin = Ok(game, {{"cmd", "spin"}});
        EXPECT_FALSE(spin["rotating"].get<bool>());
        EXPECT_TRUE(spin["adButton"].get<bool>());
        EXPECT_TRUE(Pref(game, "keyCoin") > coins || Pref(game, "keyTicket") == tickets + 1);
        const int coins2 = Pref(game, "keyCoin"), tickets2 = Pref(game, "keyTicket");
        Ok(game, {{"cmd", "tap"}, {"name", "ButtonAdSpin"}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 40}});
        spin = Ok(game, {{"cmd", "spin"}});
        EXPECT_FALSE(spin["rotating"].get<bool>());
        EXPECT_TRUE(Pref(game, "keyCoin") > coins2 || Pref(game, "keyTicket") == tickets2 + 1);
        EXPECT_EQ(game.Quit(), 0);
    }
}

}  // namespace
