// Five matches in a row on the real binary through the driver: play, the
// wheel, Start, one item put on, submit, both scores read, the chest's
// rewards collected; the counters after each; the third key opens the chest
// room, which pays three prizes. Then a kill right after a reward: the
// relaunch has the reward wholly or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "TutorialWalk.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using e2e::GameProcess;

// The fixture plays the game in a child process through JSON commands and compares what the game
// saves with totals the test keeps itself. PlayToChest goes from the home screen to the chest; the
// test body then collects the rewards, adds them to its totals and reads the saved counters back
// through Pref. Helpers record a failure without ending the test, so later steps still run after
// one. Both halves of the test share one data directory, so the second continues from the counters
// of the first.
class MatchScenarioTest : public ::testing::Test {
protected:
    MatchScenarioTest() {
        dataDir = fs::temp_directory_path() / ("ds-match-" + std::to_string(::getpid()));
        // A leftover directory from an earlier process with the same id would carry old counters
        // in, while the test's totals start at zero.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    ~MatchScenarioTest() override { fs::remove_all(dataDir); }

    static Json Ok(GameProcess& game, const Json& command) {
        // An answer without "ok" counts as a failure, yet it is still returned, so a caller that
        // needs a field has to check for it.
        Json answer = game.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    // Taps as a player would who waits for the drifting gift to pass first.
    static void Tap(GameProcess& game, const Json& command) {
        Json answer;
        // At most 40 tries with half a second of game time between them, so about 20 seconds. Only
        // a "is covered by" error is worth waiting out; another error leaves the loop at once and
        // is reported below.
        for (int tries = 0; tries < 40; ++tries) {
            answer = game.Send(command);
            if (answer.value("ok", false)) return;
            if (answer.value("error", std::string()).find("is covered by") == std::string::npos)
                break;
            Advance(game, 0.5);
        }
        ADD_FAILURE() << command.dump() << " -> " << answer.dump();
    }
    static int Pref(GameProcess& game, const std::string& key) {
        Json v = game.Send({{"cmd", "pref"}, {"key", key}})["value"];
        // A missing or non-integer value reads as 0, so a counter that was never written matches
        // an expected total of zero.
        return v.is_number_integer() ? v.get<int>() : 0;
    }
    static Json Match(GameProcess& game) { return Ok(game, {{"cmd", "match"}}); }
    static void Advance(GameProcess& game, double seconds) {
        Ok(game, {{"cmd", "advance"}, {"seconds", seconds}});
    }
    // Steps half a second at a time until the match answer has `key`, or fails.
    static Json AdvanceUntil(GameProcess& game, const std::function<bool(const Json&)>& done,
                             double timeout = 40) {
        // The condition is tested before time moves, so a state already reached costs no game
        // time. The default of 40 seconds gives 80 polls. After a timeout the returned answer may
        // still lack what the caller waited for.
        for (double t = 0; t < timeout; t += 0.5) {
            Json m = Match(game);
            if (done(m)) return m;
            Advance(game, 0.5);
        }
        ADD_FAILURE() << "timed out; last: " << Match(game).dump();
        return Match(game);
    }
    // From the home screen to the chest of a finished match, with one item on.
    static Json PlayToChest(GameProcess& game) {
        Tap(game, {{"cmd", "tap"}, {"name", "ButtonPlay"}});
        Ok(game, {{"cmd", "until"}, {"name", "ButtonStart"}, {"timeout", 15}});
        Tap(game, {{"cmd", "tap"}, {"name", "ButtonStart"}});
        Ok(game, {{"cmd", "until"}, {"name", "buttonSubmit"}, {"timeout", 15}});
        Advance(game, 1.0);
        // The first match walks the tutorial's panels up to Submit.
        const bool tutorial = e2e::TutorialAnswer(game).value("running", false);
        if (tutorial) {
            std::vector<int> panels = e2e::WalkTutorial(game, true);
            EXPECT_EQ(panels.size(), 14u) << ::testing::PrintToString(panels);
        }
        Json state = Ok(game, {{"cmd", "dressup"}});
        // After a tutorial the list is empty, so no further item is tapped. Otherwise the first
        // unlocked, unworn, visible cell with an item is used; if none fits, the look is submitted
        // as it is.
        for (const Json& cell : tutorial ? Json::array() : state["cells"]) {
            if (cell["item"].get<int>() > 0 && !cell["locked"].get<bool>() &&
                !cell["worn"].get<bool>() && cell["onScreen"].get<bool>()) {
                Tap(game, {{"cmd", "tap"}, {"path", cell["path"]}});
                break;
            }
        }
        Advance(game, 1.0);
        Tap(game, {{"cmd", "tap"}, {"name", "buttonSubmit"}});
        return AdvanceUntil(game, [](const Json& m) { return m.contains("chest"); });
    }
    static std::string TaskKey(const char* name) {
        return std::string("keynameTaskDataCount") + name;
    }

    fs::path dataDir;
};

TEST_F(MatchScenarioTest, FiveMatchesTheChestRoomAndAKillAfterAReward) {
    int coins = 0, keys = 0, trophies = 0, wins = 0, high = 0, sumScore = 0;
    bool roomOpened = false;
    {
        GameProcess game(dataDir, {"--clock", "2026-03-05T09:00:00"});
        Ok(game, {{"cmd", "until"}, {"name", "ButtonPlay"}, {"timeout", 30}});
        Advance(game, 4.0);
        for (int round = 1; round <= 5; ++round) {
            SCOPED_TRACE("match " + std::to_string(round));
            Json m = PlayToChest(game);
            ASSERT_TRUE(m.contains("screen"));
            int player = m["screen"]["playerScore"], enemy = m["screen"]["enemyScore"];
            bool win = m["screen"]["isWin"];
            EXPECT_NE(player, enemy);
            // A win needs a strictly higher score, and a tie is ruled out just above.
            EXPECT_EQ(win, player > enemy);
            EXPECT_EQ(m["screen"]["playerScoreText"], std::to_string(player));
            EXPECT_EQ(m["chest"]["isWin"], win);
            if (round == 1) {
                EXPECT_TRUE(win);  // the first match is the tutorial's
            }
            int reward = m["chest"]["diamondReward"];
            // Comparing two truths checks both directions: a loss must pay 20 to 34 and a win must
            // not. A loss paying 27 gives true == true; a win paying 110 gives false == false.
            EXPECT_EQ(reward >= 20 && reward <= 34, !win);
            if (win) {
                EXPECT_EQ(reward, 110);
            }

            Tap(game, {{"cmd", "tap"}, {"name", "ButtonGetDiamond"}});
            // The ticket button is tapped only after a win; a loss has just the diamonds to
            // collect.
            if (win) Tap(game, {{"cmd", "tap"}, {"name", "ButtonGetTicket"}});
            coins += reward;
            keys += win ? 1 : 0;
            trophies += win ? 1 : 0;
            wins += win ? 1 : 0;
            high = std::max(high, player);
            sumScore += player;
            // The counters are read only once the chest shows its close button, after the rewards
            // were tapped.
            AdvanceUntil(game, [](const Json& s) {
                return s.contains("chest") && s["chest"]["closeShown"] == true;
            });
            EXPECT_EQ(Pref(game, "keyCoin"), coins);
            EXPECT_EQ(Pref(game, "keyCurrentKey"), keys);
            EXPECT_EQ(Pref(game, "keynameCurrentTropyCount"), trophies);
            EXPECT_EQ(Pref(game, "keyTotalGames"), round);
            EXPECT_EQ(Pref(game, "keyTotalWins"), wins);
            EXPECT_EQ(Pref(game, "keyHighScore"), high);
            EXPECT_EQ(Pref(game, TaskKey("playMatch")), round);
            EXPECT_EQ(Pref(game, TaskKey("winMatch")), wins);
            // The task's sum stops at 500 while the test's own sum goes on: scores of 300 and 350
            // make 650, and 500 is expected.
            EXPECT_EQ(Pref(game, TaskKey("sumScore")), std::min(sumScore, 500));

            Tap(game, {{"cmd", "tap"}, {"name", "ButtonClose"}});
            Advance(game, 1.0);
            // This can happen once at most: the keys go back to 0 here, and six wins do not fit in
            // five matches.
            if (keys == 3) {
                // The third key: the room opens and pays three prizes.
                roomOpened = true;
                Json room = AdvanceUntil(
                    game, [](const Json& s) { return s.contains("chestRoom"); }, 5);
                Advance(game, 0.5);
                // Taken after the match reward is in, so the difference is the three prizes alone.
                int before = Pref(game, "keyCoin");
                for (int chest : {0, 5, 11}) {
                    Tap(game, {{"cmd", "tap"}, {"name", "Chest" + std::to_string(chest)}});
                    Advance(game, 0.3);
                }
                room = Match(game);
                ASSERT_TRUE(room.contains("chestRoom"));
                EXPECT_EQ(room["chestRoom"]["currentKey"], 0);
                int paid = 0;
                std::set<int> opened;
                for (int chest : {0, 5, 11}) {
                    std::string text = room["chestRoom"]["prizes"][chest];
                    ASSERT_FALSE(text.empty());
                    // The prize texts start with their amounts; texts of 50, 100 and 30 would make
                    // 180.
                    paid += std::stoi(text);
                }
                EXPECT_EQ(Pref(game, "keyCoin"), before + paid);
                EXPECT_EQ(Pref(game, "keyCurrentKey"), 0);
                // Later rounds compare against these totals, so the prizes and the spent keys must
                // be carried over.
                coins += paid;
                keys = 0;
            }
            Ok(game, {{"cmd", "until"}, {"name", "homeButton"}, {"timeout", 10}});
            Advance(game, 0.5);
            Tap(game, {{"cmd", "tap"}, {"name", "homeButton"}});
            Ok(game, {{"cmd", "until"}, {"name", "ButtonPlay"}, {"timeout", 15}});
            Advance(game, 1.0);
        }
        EXPECT_EQ(Pref(game, "keyCoin"), coins);
        game.Quit();
    }
    // The room needs three wins, so fewer than that in five matches fails here.
    EXPECT_TRUE(roomOpened) << wins << " wins in five matches";

    // A kill right after a reward's tap: the relaunch has it wholly or not at all.
    {
        GameProcess game(dataDir, {"--clock", "2026-03-05T10:00:00"});
        Ok(game, {{"cmd", "until"}, {"name", "ButtonPlay"}, {"timeout", 30}});
        Advance(game, 4.0);
        // A fresh baseline from the saved balance, read before the sixth match.
        coins = Pref(game, "keyCoin");
        Json m = PlayToChest(game);
        int reward = m["chest"]["diamondReward"];
        Tap(game, {{"cmd", "tap"}, {"name", "ButtonGetDiamond"}});
        // No game time is advanced between the accepted tap and the kill.
        game.Kill();
        GameProcess again(dataDir, {"--clock", "2026-03-05T10:05:00"});
        Ok(again, {{"cmd", "until"}, {"name", "ButtonPlay"}, {"timeout", 30}});
        int after = Pref(again, "keyCoin");
        // With 500 coins before and a reward of 110, 500 and 610 pass and 550 fails.
        EXPECT_TRUE(after == coins || after == coins + reward)
            << coins << " before, " << after << " after";
        // Five matches from the first run plus this one: the match itself must be saved even if
        // its reward was lost.
        EXPECT_EQ(Pref(again, "keyTotalGames"), 6);
    }
}

}  // namespace
