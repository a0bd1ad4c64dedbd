// The dress-up screen played through the driver on the real binary: three
// tabs, items put on, an unlock for coins, a loan by video, painting with the
// tool, the save, home, and a relaunch that still has all of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using e2e::GameProcess;

const std::string TABS = "CharacterScene/DressUpScreen/TabBar/decoreBarButtons/";

class DressUpScenarioTest : public ::testing::Test {
protected:
    DressUpScenarioTest() {
        dataDir = fs::temp_directory_path() / ("ds-dressup-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    ~DressUpScenarioTest() override { fs::remove_all(dataDir); }

    static Json Ok(GameProcess& game, const Json& command) {
        Json answer = game.Send(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    static Json State(GameProcess& game) { return Ok(game, {{"cmd", "dressup"}}); }
    static void Tap(GameProcess& game, const std::string& path) {
        Ok(game, {{"cmd", "tap"}, {"path", path}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 1.0}});
    }
    // Scrolls the tab bar until the tab of `slot` is on screen, then picks it.
    static void PickTab(GameProcess& game, int slot) {
        const std::string path = TABS + std::to_string(slot);
        for (int i = 0; i < 6; ++i) {
            Json tab = game.Send({{"cmd", "get"}, {"path", path}})["object"];
            if (tab["visible"].get<bool>()) break;
            bool right = tab["rect"]["x"].get<double>() > 540.0;
            Ok(game, {{"cmd", "drag"}, {"name", "TabBar"}, {"to", {right ? 140 : 940, 1245}}});
            Ok(game, {{"cmd", "advance"}, {"seconds", 1.0}});
        }
        Tap(game, path);
    }
    // The first cell on screen that is (not) locked and not worn.
    static Json FindCell(const Json& state, bool locked, int skip = 0) {
        for (const Json& cell : state["cells"]) {
            if (cell["item"].get<int>() < 0 || cell["locked"].get<bool>() != locked ||
                cell["worn"].get<bool>() || !cell["onScreen"].get<bool>())
                continue;
            if (skip-- == 0) return cell;
        }
        return Json();
    }
    static Json Pref(GameProcess& game, const std::string& key) {
        return game.Send({{"cmd", "pref"}, {"key", key}})["value"];
    }

    fs::path dataDir;
};

TEST_F(DressUpScenarioTest, DressUnlockBorrowPaintSaveAndRelaunch) {
    std::string coinKey, loanKey;
    int dress = -1, hair = -1;
    long long loanEnd = 0;
    {
        GameProcess game(dataDir, {"--clock", "2026-03-05T09:00:00"});
        Ok(game, {{"cmd", "until"}, {"name", "OpenCharacterSceneButton"}, {"timeout", 30}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 4}});
        Ok(game, {{"cmd", "setpref"}, {"key", "keyCoin"}, {"int", 1000}});
        // Past the first match: the first-play guide no longer covers the screen.
        Ok(game, {{"cmd", "setpref"}, {"key", "keynameCurrentTutorialIndex"}, {"int", 16}});
        Ok(game, {{"cmd", "frames"}, {"count", 2}});
        Ok(game, {{"cmd", "tap"}, {"name", "OpenCharacterSceneButton"}});
        Ok(game, {{"cmd", "until"}, {"name", "DressUpScreen"}, {"timeout", 10}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 1}});

        // The dress and the hair tab: put on an available item of each.
        PickTab(game, 14);
        Json cell = FindCell(State(game), false);
        ASSERT_FALSE(cell.is_null());
        dress = cell["item"];
        Tap(game, cell["path"]);
        EXPECT_EQ(State(game)["look"][14], dress);
        PickTab(game, 2);
        cell = FindCell(State(game), false);
        hair = cell["item"];
        Tap(game, cell["path"]);
        EXPECT_EQ(State(game)["look"][2], hair);

        // The lip tab: one locked lipstick for coins, another by video. The
        // locked ones are further down: scroll the grid up to them.
        PickTab(game, 7);
        Json state = State(game);
        for (int i = 0; i < 4 && FindCell(state, true, 1).is_null(); ++i) {
            Ok(game, {{"cmd", "drag"}, {"name", "ItemGrid"}, {"to", {540, 1450}}});
            Ok(game, {{"cmd", "advance"}, {"seconds", 1.5}});
            state = State(game);
        }
        EXPECT_EQ(state["tab"], 7);
        Json forCoins = FindCell(state, true);
        Json byVideo = FindCell(state, true, 1);
        ASSERT_FALSE(byVideo.is_null());
        Tap(game, forCoins["path"]);
        Ok(game, {{"cmd", "until"}, {"name", "PopupUnlockItem"}, {"timeout", 2}});
        Tap(game, "CharacterScene/DressUpScreen/PopupUnlockItem/Content/Body/buttonPrice");
        EXPECT_EQ(Pref(game, "keyCoin"), 700);
        coinKey = "keyCharacterItemUnlock" + std::to_string(forCoins["id"].get<int>());
        EXPECT_EQ(Pref(game, coinKey), 1);

        Tap(game, byVideo["path"]);
        Tap(game, "CharacterScene/DressUpScreen/PopupUnlockItem/Content/Body/buttonWatchAd");
        loanKey = "keyCharacterItemUnlock" + std::to_string(byVideo["id"].get<int>());
        // The headless test video ends by itself after its view time.
        for (int i = 0; i < 60 && !Pref(game, loanKey).is_number_integer(); ++i)
            Ok(game, {{"cmd", "advance"}, {"seconds", 1}});
        ASSERT_TRUE(Pref(game, loanKey).is_number_integer()) << "the video never rewarded";
        loanEnd = Pref(game, loanKey).get<long long>();
        EXPECT_EQ(loanEnd, State(game)["timestamp"].get<long long>() + 43199);
        EXPECT_EQ(Pref(game, "keynameTaskDataCountunlockItem"), 2);

        // Paint: the chosen lipstick filled its card; drag the tool across it.
        Ok(game, {{"cmd", "advance"}, {"seconds", 2}});
        ASSERT_EQ(State(game)["cards"][0], 1.0);
        Json card =
            Ok(game, {{"cmd", "get"},
                      {"path", "CharacterScene/DressUpScreen/dollHolder/scratchCardContainer/0"}});
        Json rect = card["object"]["rect"];
        double cx = rect["x"].get<double>() + rect["w"].get<double>() / 2;
        double cy = rect["y"].get<double>() + rect["h"].get<double>() / 2;
        Ok(game, {{"cmd", "drag"}, {"name", "makeupTool"}, {"to", {cx, cy}}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 1}});
        double painted = State(game)["cards"][0];
        EXPECT_LT(painted, 1.0);

        // Save the doll and go home.
        Ok(game, {{"cmd", "tap"}, {"name", "buttonHome"}});
        Ok(game, {{"cmd", "until"}, {"name", "objPopupSave"}, {"timeout", 2}});
        Ok(game, {{"cmd", "advance"}, {"seconds", 0.5}});
        Ok(game, {{"cmd", "tap"},
                  {"path", "CharacterScene/DressUpScreen/objPopupSave/Content/Body/buttonSave"}});
        Ok(game, {{"cmd", "until"}, {"name", "OpenCharacterSceneButton"}, {"timeout", 10}});
        EXPECT_EQ(Ok(game, {{"cmd", "scene"}})["index"], 2);
        EXPECT_EQ(game.Quit(), 0);
    }

    GameProcess again(dataDir, {"--clock", "2026-03-05T10:00:00"});
    Json dolls = Json::parse(Pref(again, "keyUserData").get<std::string>());
    ASSERT_EQ(dolls["listCharacters"].size(), 2u) << dolls.dump();
    const Json& saved = dolls["listCharacters"][1];
    EXPECT_EQ(saved["characterId"], 2);
    EXPECT_EQ(saved["listSelectedItemId"][14], dress);
    EXPECT_EQ(saved["listSelectedItemId"][2], hair);
    EXPECT_EQ(Pref(again, coinKey), 1);
    EXPECT_EQ(Pref(again, loanKey).get<long long>(), loanEnd);
    EXPECT_EQ(Pref(again, "keyCoin"), 700);
}

}  // namespace
