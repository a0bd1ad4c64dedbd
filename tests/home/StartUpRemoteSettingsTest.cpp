/*
 * Checks how remote texts become the values the game works with: number lists from texts joined by
 * underscores, flags in the user's profile, and the opponent's name. The custom values are put
 * into the plug-in settings before boot, start-up copies them into UserData, DataManager and
 * MainController, and the tests read them back there. An absent or empty rate text leaves the
 * stored one in force, whereas an absent flag reads as off.
 */
#include "StartUpFixture.h"

#include "core/DataManager.h"
#include "core/UserData.h"
#include "services/MainController.h"

namespace {

class StartUpRemoteSettingsTest : public StartUpFixture {
protected:
    // A launch whose custom remote values are exactly `custom` (no fetch:
    // the authored values are what the getters answer), with "config_rate"
    // and "rate_inter_aoa" stored as a previous launch left them.
    void LaunchWith(std::vector<CustomRemoteConfig> custom) {
        Launch([&] {
            // Boot has not run yet inside this lambda, so edits to the loaded settings are there
            // when start-up reads them.
            auto settings = modSettings();
            settings->enableFirebase = false;
            settings->CustomRemoteConfigs = std::move(custom);
            // Written on each launch, because the store carries over: otherwise a text saved by
            // one case, such as "2_x_7", would be what the case with absent keys finds in place of
            // "4_8".
            UserData::configRate("4_8");
            UserData::rateInterAoa("30_70");
        });
        // The values are in place soon after boot, so there is no need to wait for the loading bar
        // and home.
        Advance(0.5f);
    }
};

}  // namespace

TEST_F(StartUpRemoteSettingsTest, TheRateTextsBecomeTheBackKeyAndAdShareLists) {
    struct Case {
        const char* label;
        std::vector<CustomRemoteConfig> custom;
        std::string storedConfigRate;
        std::vector<int> rateTaps;
        std::vector<int> shares;
        // The number of pieces that the parser is expected to report as not whole numbers.
        int skippedPieces;
    };
    // "2_x_7" gives the taps {2, 7} and one report, while the stored text keeps all three pieces.
    // With no custom values the stored "4_8" and "30_70" are parsed instead, giving {4, 8} and
    // {30, 70}.
    const Case cases[] = {
        {"the authored default",
         {{"config_rate", "1_3_5_10_20"}, {"rate_inter_aoa", "50_50"}},
         "1_3_5_10_20",
         {1, 3, 5, 10, 20},
         {50, 50},
         0},
        {"a bad piece is skipped",
         {{"config_rate", "2_x_7"}, {"rate_inter_aoa", "100_0"}},
         "2_x_7",
         {2, 7},
         {100, 0},
         1},
        {"absent keys keep the stored texts", {}, "4_8", {4, 8}, {30, 70}, 0},
        {"an empty text counts as absent",
         {{"config_rate", ""}, {"rate_inter_aoa", "0_100"}},
         "4_8",
         {4, 8},
         {0, 100},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        log.Clear();
        LaunchWith(c.custom);
        EXPECT_EQ(UserData::configRate(), c.storedConfigRate);
        EXPECT_EQ(DataManager::Instance().listConfigRateTap, c.rateTaps);
        EXPECT_EQ(DataManager::Instance().listRateInterAoa, c.shares);
        // MainController keeps the pieces as split text, bad ones included: "2_x_7" stays "2",
        // "x", "7" here although the number list has two entries.
        EXPECT_EQ(MainController::Instance()->listConfigRate,
                  MainController::Split(c.storedConfigRate, '_'));
        EXPECT_EQ(CountLines(": not a whole number"), c.skippedPieces);
        // One line is logged for each number accepted, so a skipped piece adds none: "2_x_7" gives
        // two lines.
        EXPECT_EQ(CountLines("=>> Remote rate: "), static_cast<int>(c.rateTaps.size()));
        EXPECT_EQ(CountLines("=>> rate inter aoa: "), static_cast<int>(c.shares.size()));
    }
}

TEST_F(StartUpRemoteSettingsTest, TheFlagsAreCopiedIntoTheProfileAndAbsentOnesReadOff) {
    // The mixed spelling is deliberate input: "TRUE" must count as on just like "true", while "1"
    // is no boolean text and reads as off.
    LaunchWith({{"show_rate", "true"},
                {"native_exit", "TRUE"},
                {"native_rate", "false"},
                {"open_app", "1"},  // not a boolean text: off, with a warning
                {"inter_flash", "true"},
                {"show_christmas_first_time", "true"}});
    EXPECT_TRUE(UserData::showRate());
    EXPECT_TRUE(UserData::nativeExit());
    EXPECT_FALSE(UserData::nativeRate());
    EXPECT_FALSE(UserData::nativeExitGameplay()) << "absent";
    EXPECT_FALSE(UserData::openApp());
    EXPECT_TRUE(UserData::interFlash());
    EXPECT_TRUE(engine::PlayerPrefs::GetBool("showChristmasFirstTime"));
    EXPECT_EQ(CountLines("Custom key open_app holds \"1\""), 1);
}

TEST_F(StartUpRemoteSettingsTest, TheOpponentNameIsDrawnFromTheAuthoredNames) {
    Launch();
    GameManagerData& m = manager();
    ASSERT_FALSE(m.listEnemyNames.empty());
    // Launching fills the list of names but draws none; the default stands until
    // SetRandomEnemyName is called.
    EXPECT_EQ(m.randomEnemyName, GameManagerData::DEFAULT_ENEMY_NAME);
    for (int i = 0; i < 20; ++i) {
        m.SetRandomEnemyName();
        // The draw is random, so the test asks that each result is in the list and not which one
        // it is.
        EXPECT_NE(std::find(m.listEnemyNames.begin(), m.listEnemyNames.end(), m.randomEnemyName),
                  m.listEnemyNames.end());
    }
    // Splitting at semicolons must drop empty pieces, both between two separators and after the
    // last, so four pieces leave two names.
    m.strListNames = "Ada;;Bea;";
    m.GetListEnemyName();
    EXPECT_EQ(m.listEnemyNames, (std::vector<std::string>{"Ada", "Bea"}));
    m.strListNames.clear();
    m.GetListEnemyName();
    m.SetRandomEnemyName();  // nothing to draw from: the last name stays
    EXPECT_FALSE(m.randomEnemyName.empty());
}
