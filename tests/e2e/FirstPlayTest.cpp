// A new player's whole first play on the real binary, driven as a player
// drives it: taps on the buttons that show, waits for what comes, the state
// read from the screen and the profile. Consent and loading, the home
// tutorial's guide to Play, the first match through every tutorial panel to
// its win, the chest's coins and key, the trophy bar and its hint, a daily
// task claimed, the sign-in claimed, a free spin, a decor photo saved to the
// pictures folder, a room part unlocked, the sound switched off, the back key
// to the quit popup and quit; then a relaunch that finds all of it again.
// The same play runs a second time with no ad to fill and the network off:
// every step still comes, no screen waits on an ad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "TutorialWalk.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using e2e::GameProcess;

// What the first play leaves behind, read back after the relaunch.
struct Earned {
    int coins = 0;
    int tickets = 0;
    int trophies = 0;
    std::string bar;
    Json photoObjects;
    Json roomParts;
    fs::path photoFile;
};

// The game as the player sees it: every step must succeed, and a tap on a
// button that a drifting gift or a passing animation covers is tried again
// a moment later, as a finger would.
class Player {
public:
    explicit Player(GameProcess& game) : game_(game) {}

    Json Ok(const Json& command) {
        Json answer = game_.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Advance(double seconds) { Ok({{"cmd", "advance"}, {"seconds", seconds}}); }
    // Waits for an active object of that name; the answer says how long.
    Json WaitFor(const std::string& name, double timeout = 15) {
        return Ok({{"cmd", "until"}, {"name", name}, {"timeout", timeout}});
    }
    Json TapAnswer(const Json& target) {
        Json command = target;
        command["cmd"] = "tap";
        Json answer;
        for (int tries = 0; tries < 30; ++tries) {
            answer = game_.Send(command);
            if (answer.value("ok", false)) return answer;
            const std::string error = answer.value("error", std::string());
            if (error.find("covered by") == std::string::npos &&
                error.find("transition") == std::string::npos)
                break;
            Advance(0.5);
        }
        ADD_FAILURE() << command.dump() << " -> " << answer.dump();
        return answer;
    }
    // Taps the button of that name and lets the screen answer.
    void Tap(const std::string& name, double wait = 1.0) {
        TapAnswer({{"name", name}});
        Advance(wait);
    }
    void TapPath(const std::string& path, double wait = 1.0) {
        TapAnswer({{"path", path}});
        Advance(wait);
    }
    // The path of the first shown, tappable object of that name (a list's
    // cells share their button names).
    std::string FirstShown(const std::string& name) {
        const Json tree = Ok({{"cmd", "tree"}, {"visible", true}});
        for (const Json& o : tree["objects"]) {
            if (o["name"] == name && o.value("interactable", false)) return o["path"];
        }
        return {};
    }
    int Pref(const std::string& key) {
        Json v = game_.Send({{"cmd", "pref"}, {"key", key}})["value"];
        return v.is_number_integer() ? v.get<int>() : 0;
    }
    std::string PrefText(const std::string& key) {
        Json v = game_.Send({{"cmd", "pref"}, {"key", key}})["value"];
        return v.is_string() ? v.get<std::string>() : "";
    }
    Json Match() { return Ok({{"cmd", "match"}}); }
    Json Tutorial() { return Ok({{"cmd", "tutorial"}}); }
    // The step tips showing, each closed by its "Got it"; how many there were.
    int CloseTips() {
        int closed = 0;
        for (int guard = 0; guard < 10; ++guard) {
            const std::string gotIt = FirstShown("buttonGotIt");
            if (gotIt.empty()) break;
            TapPath(gotIt);
            ++closed;
        }
        return closed;
    }
    // Steps half a second at a time until the match answer satisfies `done`;
    // `waited` is the game time that took.
    Json MatchUntil(const std::function<bool(const Json&)>& done, double* waited = nullptr,
                    double timeout = 40) {
        for (double t = 0; t < timeout; t += 0.5) {
            Json m = Match();
            if (waited) *waited = t;
            if (done(m)) return m;
            Advance(0.5);
        }
        ADD_FAILURE() << "the match never got there; last: " << Match().dump();
        return Match();
    }
    bool HasEvent(const std::string& name) {
        const Json answer = Ok({{"cmd", "events"}});
        for (const Json& e : answer["events"]) {
            if (e["name"] == name) return true;
        }
        return false;
    }

private:
    GameProcess& game_;
};

class FirstPlayTest : public ::testing::Test {
protected:
    FirstPlayTest() {
        root = fs::temp_directory_path() /
               ("ds-firstplay-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "Pictures");
        // The game saves photos here; the test's own folder, not the user's.
        ::setenv("XDG_PICTURES_DIR", (root / "Pictures").c_str(), 1);
    }
    ~FirstPlayTest() override { fs::remove_all(root); }

    // The ad sandboxes with every unit failing to load: a 0 % fill.
    std::string NoFillAds() {
        std::ifstream in(fs::path(DS_SOURCE_DIR) / "content/Settings/AdsSandbox.json");
        Json settings = Json::parse(in);
        settings["admob"]["allUnitsFail"] = true;
        settings["applovin"]["allUnitsFail"] = true;
        const fs::path file = root / "ads-no-fill.json";
        std::ofstream(file) << settings.dump(2);
        return file.string();
    }
    std::vector<std::string> OfflineArgs() {
        // Nothing listens on the discard port: the remote fetch fails.
        return {"--ads-sandbox", NoFillAds(), "--remote-config", "http://127.0.0.1:9/config"};
    }

    void FirstPlay(const std::vector<std::string>& args, bool offline, Earned& earned);
    void Relaunch(const std::vector<std::string>& args, bool offline, const Earned& earned);

    fs::path root;
};

std::vector<std::string> With(std::vector<std::string> args, const char* clock) {
    args.insert(args.end(), {"--clock", clock});
    return args;
}

void FirstPlayTest::FirstPlay(const std::vector<std::string>& args, bool offline, Earned& earned) {
    GameProcess game(root / "data", With(args, "2026-03-05T09:00:00"));
    Player p(game);
    if (offline) p.Ok({{"cmd", "network"}, {"online", false}});

    // Consent and loading: the form (headless, it answers itself) and the
    // loading bar lead to the home screen; offline nothing holds it longer
    // than the consent step's time-out and the bar.
    {
        SCOPED_TRACE("consent and loading");
        Json home = p.WaitFor("HomeScreen", 40);
        EXPECT_LT(home["frames"].get<int>(), 30 * 60) << "the home screen came late";
        EXPECT_TRUE(p.HasEvent("loading_start"));
        p.WaitFor("ButtonPlay");
        p.Advance(4.0);  // past the start-up ad, if one comes
        if (!offline) {
            EXPECT_EQ(p.Pref("admob_sandbox_consent_answer"), 1) << "the consent form was answered";
        }
        Json state = p.Ok({{"cmd", "home"}});
        EXPECT_EQ(state["trophies"], 0);
        EXPECT_EQ(state["bar"], "0/10");
        EXPECT_TRUE(state["lockSpin"].get<bool>());
    }

    // Sixteen wins are hours of play: the profile starts one short of the
    // spin's gate, so the first win opens the spin, the decor and the events.
    p.Ok({{"cmd", "setpref"}, {"key", "keynameCurrentTropyCount"}, {"int", 16}});
    // Likewise seven matches already played today, so the first match
    // finishes the "play 8 matches" task.
    p.Ok({{"cmd", "setpref"}, {"key", "keynameTaskDataCountplayMatch"}, {"int", 7}});

    {
        SCOPED_TRACE("the home tutorial");
        Json t = p.Tutorial();
        EXPECT_EQ(t["counter"], 0);
        EXPECT_TRUE(t["home"].get<bool>()) << "a new player is guided to Play";
        Json spin = game.Send({{"cmd", "tap"}, {"name", "ButtonSpin"}});
        EXPECT_NE(spin.value("error", std::string()).find("covered"), std::string::npos)
            << "the guide leaves only Play to tap: " << spin.dump();
    }

    {
        SCOPED_TRACE("the first match, through its tutorial");
        p.Tap("ButtonPlay");
        p.WaitFor("ButtonStart");
        p.Tap("ButtonStart");
        p.WaitFor("buttonSubmit");
        EXPECT_FALSE(p.Tutorial()["home"].get<bool>()) << "the home guide is gone";
        // Each panel in turn: its own button, or what it asks for done on
        // its target (a tap, the lipstick painted on), Submit last.
        const std::vector<int> panels = e2e::WalkTutorial(game, false);
        std::vector<int> all(14);
        for (int i = 0; i < 14; ++i) all[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(panels, all) << "every panel, in order";
        double judging = 0;
        Json m = p.MatchUntil([](const Json& s) { return s.contains("chest"); }, &judging);
        // The countdown, the reveal and the result take about 25 s; an ad
        // the result waited for would take its watchdog's 90.
        EXPECT_LT(judging, 35.0) << "the chest came late";
        ASSERT_TRUE(m.contains("screen")) << m.dump();
        EXPECT_TRUE(m["screen"]["isWin"].get<bool>()) << "the first match is won";
        EXPECT_EQ(m["chest"]["diamondReward"], 110);

        // The chest: its coins, then the key.
        p.Tap("ButtonGetDiamond");
        p.Tap("ButtonGetTicket");
        p.MatchUntil([](const Json& s) { return s["chest"].value("closeShown", false); });
        EXPECT_EQ(p.Pref("keyCoin"), 110);
        EXPECT_EQ(p.Pref("keyCurrentKey"), 1);
        EXPECT_EQ(p.Pref("keynameCurrentTropyCount"), 17);
        EXPECT_GT(p.Tutorial()["counter"].get<int>(), 14) << "the first-play tutorial is over";
        p.Tap("ButtonClose");
        p.WaitFor("homeButton");
        p.Advance(0.5);
        p.Tap("homeButton");
        p.WaitFor("ButtonPlay");
        p.Advance(2.0);
        // Home again, the step tips point out what is new; each is read
        // and closed.
        EXPECT_GT(p.CloseTips(), 0);
    }

    {
        SCOPED_TRACE("home after the win");
        Json state = p.Ok({{"cmd", "home"}});
        EXPECT_EQ(state["trophies"], 17);
        EXPECT_EQ(state["bar"], "17/20");
        EXPECT_NEAR(state["fill"].get<double>(), 0.7, 1e-4);
        EXPECT_TRUE(state["hint"].get<bool>()) << "the next reward's hint shows on the bar";
        EXPECT_FALSE(state["lockSpin"].get<bool>());
        EXPECT_FALSE(state["lockDecor"].get<bool>());
        EXPECT_TRUE(state["eventButtons"].get<bool>());
        EXPECT_TRUE(state["taskDot"].get<bool>()) << "the match finished a daily task";
        earned.bar = state["bar"];
    }

    {
        SCOPED_TRACE("daily tasks");
        const int coins = p.Pref("keyCoin");
        p.Tap("buttonTask");
        const std::string claim = p.FirstShown("buttonClaim");
        ASSERT_FALSE(claim.empty()) << "no task offers its claim";
        p.TapPath(claim, 2.0);
        EXPECT_EQ(p.Pref("keynameTaskDataClaimplayMatch"), 1);
        EXPECT_GT(p.Pref("keyCoin"), coins);
        EXPECT_GT(p.Pref("keynameCurrentCrown"), 0);
        p.Tap("buttonRewardOk");
        p.Tap("ButtonClose");
    }

    {
        SCOPED_TRACE("sign-in");
        p.Tap("ButtonDaily");
        p.Tap("buttonSign", 1.5);
        EXPECT_EQ(p.Pref("keyDaySignIn"), 1);
        EXPECT_EQ(p.PrefText("keyDateSignin"), "202635");
        p.Tap("ButtonReceiveItemOk");
    }

    {
        SCOPED_TRACE("the daily spin");
        const int coins = p.Pref("keyCoin"), tickets = p.Pref("keyTicket");
        p.Tap("ButtonSpin");
        ASSERT_TRUE(p.Ok({{"cmd", "spin"}})["freeButton"].get<bool>());
        p.Tap("ButtonFreeSpin");
        EXPECT_EQ(p.Pref("keySpinTicket"), 0);
        p.Advance(15.0);  // the wheel slows down for about ten seconds
        Json spin = p.Ok({{"cmd", "spin"}});
        EXPECT_FALSE(spin["rotating"].get<bool>());
        EXPECT_TRUE(p.Pref("keyCoin") > coins || p.Pref("keyTicket") == tickets + 1)
            << "the wheel paid its segment " << spin["segment"];
        p.Tap("ButtonClose");
    }

    {
        SCOPED_TRACE("a decor photo");
        // The gallery's first picture slot, the one open to a new player.
        p.Tap("ButtonGallery");
        p.Tap("card_0", 2.0);
        p.Tap("DollCell1");  // the player's doll on the photo
        p.Tap("buttonSave");
        earned.photoObjects = p.Ok({{"cmd", "decor"}, {"action", "objects"}})["objects"];
        EXPECT_EQ(earned.photoObjects.size(), 1u);
        // Into the pictures folder: the game asks once, the player allows.
        p.Tap("buttonPhoto", 2.0);
        p.Tap("ButtonYes", 3.0);
        for (const auto& entry : fs::directory_iterator(root / "Pictures" / "Doll Studio"))
            earned.photoFile = entry.path();
        EXPECT_EQ(earned.photoFile.filename().string().rfind("decore_", 0), 0u) << earned.photoFile;
        p.Tap("buttonDone");
        p.Tap("buttonBack", 2.0);
        p.WaitFor("ButtonPlay");
    }

    {
        SCOPED_TRACE("the room");
        // A room part costs 300 coins, a few more matches' worth: the
        // difference is given here.
        const int coins = p.Pref("keyCoin") + 300;
        p.Ok({{"cmd", "setpref"}, {"key", "keyCoin"}, {"int", coins}});
        p.Tap("OpenRoomDecorSceneButton", 3.0);
        p.WaitFor("unlock_decor");
        p.Tap("unlock_decor");
        earned.roomParts = p.Ok({{"cmd", "room"}, {"action", "state"}})["listDecorIndex"];
        ASSERT_GE(earned.roomParts.size(), 3u);
        EXPECT_NE(earned.roomParts[2], -1) << "the third part is furnished";
        EXPECT_EQ(p.Pref("keyCoin"), coins - 300);
        p.Tap("buttonBack", 3.0);
        p.WaitFor("ButtonPlay");
    }

    {
        SCOPED_TRACE("settings");
        p.Tap("ButtonSettings");
        p.Tap("ButtonSound");
        EXPECT_EQ(p.Pref("keySound"), 0);
        p.Tap("ButtonClose");
    }

    earned.coins = p.Pref("keyCoin");
    earned.tickets = p.Pref("keyTicket");
    earned.trophies = p.Pref("keynameCurrentTropyCount");

    {
        SCOPED_TRACE("back key and quit");
        // The first back key of a player who never rated asks for a rating.
        p.Ok({{"cmd", "back"}});
        p.Advance(1.0);
        if (!p.FirstShown("ButtonRateNo").empty()) {
            p.Tap("ButtonRateNo");
            p.Ok({{"cmd", "back"}});
            p.Advance(1.0);
        }
        Json quit = p.TapAnswer({{"name", "ButtonQuitYes"}});
        EXPECT_TRUE(quit.value("quit", false)) << quit.dump();
        EXPECT_EQ(game.Quit(), 0);
    }
}

void FirstPlayTest::Relaunch(const std::vector<std::string>& args, bool offline,
                             const Earned& earned) {
    GameProcess game(root / "data", With(args, "2026-03-05T11:00:00"));
    Player p(game);
    if (offline) p.Ok({{"cmd", "network"}, {"online", false}});
    p.WaitFor("HomeScreen", 40);
    p.WaitFor("ButtonPlay");
    p.Advance(4.0);

    EXPECT_EQ(p.Pref("keyCoin"), earned.coins);
    EXPECT_EQ(p.Pref("keyTicket"), earned.tickets);
    EXPECT_EQ(p.Pref("keyCurrentKey"), 1);
    EXPECT_EQ(p.Pref("keynameCurrentTropyCount"), earned.trophies);
    EXPECT_EQ(p.Pref("keyTotalGames"), 1);
    EXPECT_EQ(p.Pref("keyTotalWins"), 1);
    EXPECT_EQ(p.Pref("keynameTaskDataClaimplayMatch"), 1);
    EXPECT_EQ(p.Pref("keyDaySignIn"), 1);
    EXPECT_EQ(p.Pref("keySpinTicket"), 0) << "the same day: no new ticket";
    EXPECT_EQ(p.Pref("keySound"), 0);
    EXPECT_GT(p.Tutorial()["counter"].get<int>(), 14);
    EXPECT_FALSE(p.Tutorial()["home"].get<bool>()) << "no guide on the second launch";
    if (!offline) {
        EXPECT_EQ(p.Pref("admob_sandbox_consent_answer"), 1);
    }

    Json home = p.Ok({{"cmd", "home"}});
    EXPECT_EQ(home["bar"], earned.bar);
    EXPECT_FALSE(home["lockSpin"].get<bool>());
    EXPECT_FALSE(home["taskDot"].get<bool>()) << "the claimed task stays claimed";

    // The sign-in was today's: its claim stays off.
    p.Tap("ButtonDaily");
    Json sign = p.Ok({{"cmd", "get"}, {"name", "buttonSign"}});
    EXPECT_FALSE(sign["object"].value("interactable", true));
    p.Tap("ButtonClose");

    // The sound switch shows off.
    p.Tap("ButtonSettings");
    Json icon = p.Ok({{"cmd", "get"}, {"path", p.FirstShown("ButtonSound") + "/Icon"}});
    EXPECT_EQ(icon["object"].value("sprite", ""), "UI/sound_off");
    p.Tap("ButtonClose");

    // The photo, with its doll, and the picture in the pictures folder.
    EXPECT_TRUE(fs::is_regular_file(earned.photoFile));
    p.Tap("ButtonGallery");
    p.Tap("card_0", 2.0);
    EXPECT_EQ(p.Ok({{"cmd", "decor"}, {"action", "objects"}})["objects"], earned.photoObjects);
    p.Tap("buttonBack", 2.0);
    p.WaitFor("ButtonPlay");

    // The room as it was left.
    p.Tap("OpenRoomDecorSceneButton", 3.0);
    EXPECT_EQ(p.Ok({{"cmd", "room"}, {"action", "state"}})["listDecorIndex"], earned.roomParts);
    p.Tap("buttonBack", 3.0);
    EXPECT_EQ(game.Quit(), 0);
}

TEST_F(FirstPlayTest, ANewPlayersFirstPlayIsAllThereAfterARelaunch) {
    Earned earned;
    FirstPlay({}, false, earned);
    if (HasFatalFailure()) return;
    Relaunch({}, false, earned);
}

TEST_F(FirstPlayTest, TheFirstPlayGoesTheSameWayWithNoAdsAndNoNetwork) {
    const std::vector<std::string> args = OfflineArgs();
    Earned earned;
    FirstPlay(args, true, earned);
    if (HasFatalFailure()) return;
    Relaunch(args, true, earned);
}

}  // namespace
