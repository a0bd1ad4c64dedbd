/*
 * Launches the whole game with a fake ad manager and checks which ad start-up shows: an app-open
 * ad, an interstitial or none. The launch makes the first decision by itself; the tests about
 * shares then force more by calling ShowAppOpenAndInterFlash on the running game. Results are read
 * from the lists the fake records, and the first-launch flag from DataManager or from the stored
 * "SaveGameData" text. The store carries over from one launch to the next within a test, so the
 * order of launches matters.
 */
#include "StartUpFixture.h"
#include "services/FakeAdManager.h"

#include "core/DataManager.h"
#include "core/UserData.h"
#include "services/MainController.h"

namespace {

class StartUpAdRuleTest : public StartUpFixture {
protected:
    // A launch with the fake ad manager in place, up to the home scene.
    FakeAdManager& LaunchWithAds(bool appOpenAvailable) {
        // The raw pointer is taken before the launch moves the fake into AdManager::Install, and
        // is what the tests read afterwards. Each call makes a new fake, so a test must take the
        // new reference after launching again.
        auto fake = std::make_unique<FakeAdManager>();
        // Set before the launch, because start-up makes its ad decision on the way to home.
        fake->appOpenAvailable = appOpenAvailable;
        FakeAdManager* ads = fake.get();
        // The fixture runs the lambda after GameSetup::Install and before Boot, so the fake is in
        // place when scene 0 starts. A time-out is reported by EXPECT, as ASSERT cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(LaunchToHome([&] { AdManager::Install(std::move(fake)); }));
        return *ads;
    }
    // Searches the stored record rather than DataManager's copy, so it tells whether the flag was
    // really written out. The match is on compact JSON: a space after the colon would make it
    // fail. An empty record gives false.
    bool StoredIsPlayFirstTime() {
        return engine::PlayerPrefs::GetString("SaveGameData").find("\"IsPlayFirstTime\":true") !=
               std::string::npos;
    }
};

}  // namespace

TEST_F(StartUpAdRuleTest, AFirstLaunchWithoutAnAppOpenAdShowsNothingAndStaysAFirstLaunch) {
    // The second round runs on the store the first left behind, so it proves that a launch without
    // an ad does not use up the first-launch state.
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        FakeAdManager& ads = LaunchWithAds(false);
        // A start-up interstitial comes one frame after the decision, so frames must pass before
        // an empty list means that none was shown.
        engine().StepFrames(2);
        EXPECT_TRUE(ads.appOpenShown.empty());
        EXPECT_TRUE(ads.interstitialShown.empty());
        // The flag runs against its name: it stays false until the first app-open ad has been
        // shown, and is true from then on.
        EXPECT_FALSE(DataManager::Instance().SaveGameData_.IsPlayFirstTime);
        EXPECT_EQ(ads.bannerRequests, 1) << "the banner is asked for at the end of the bar";
    }
}

TEST_F(StartUpAdRuleTest, TheFirstAppOpenAdShownIsWrittenAtOnceAndLaterLaunchesDraw) {
    FakeAdManager& first = LaunchWithAds(true);
    EXPECT_EQ(first.appOpenShown, std::vector<std::string>{"resume"});
    // Stored before any pause or quit: a crash now keeps it.
    EXPECT_TRUE(StoredIsPlayFirstTime());

    // The stored flag is now true, so this launch draws between the two kinds of ad. Either may
    // come up, which is why the sum of both lists is checked.
    FakeAdManager& later = LaunchWithAds(true);
    engine().StepFrames(1);
    EXPECT_EQ(later.appOpenShown.size() + later.interstitialShown.size(), 1u)
        << "one start-up ad per launch";
}

TEST_F(StartUpAdRuleTest, TheSharesAndFlagsDecideBetweenAppOpenAndInterstitial) {
    struct Case {
        const char* shares;
        bool openApp;
        bool interFlash;
        bool expectAppOpen;
    };
    const Case cases[] = {
        {"100_0", true, false, true},  // every draw is within the share: open_app on
        {"100_0", true, true, true},
        {"100_0", false, true, false},  // within the share, open_app off: interstitial
        {"0_100", false, false, true},  // every draw is past the share: inter_flash off
        {"0_100", true, false, true},
        {"0_100", false, true, false},  // past the share, inter_flash on: interstitial
    };
    FakeAdManager& ads = LaunchWithAds(true);  // this launch takes the first-launch branch
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shares) + (c.openApp ? " open_app" : "") +
                     (c.interFlash ? " inter_flash" : ""));
        // Parsed with the game's own parser, so "100_0" becomes {100, 0}. Writing the list
        // straight into DataManager avoids a launch for each case.
        DataManager::Instance().listRateInterAoa =
            MainController::ParseNumberList(c.shares, "test");
        UserData::openApp(c.openApp);
        UserData::interFlash(c.interFlash);
        // Drops the ad recorded by the launch or by the case before, so that the lists hold just
        // this case's 20 draws.
        ads.appOpenShown.clear();
        ads.interstitialShown.clear();
        // With shares of 100 and 0 the draw must fall on the same side each time, so 20 repeats
        // have to give 20 equal results.
        for (int draw = 0; draw < 20; ++draw) {
            const std::size_t before = ads.interstitialShown.size();
            manager().ShowAppOpenAndInterFlash();
            EXPECT_EQ(ads.interstitialShown.size(), before) << "an interstitial waits one frame";
            engine().StepFrames(1);
        }
        if (c.expectAppOpen) {
            EXPECT_EQ(ads.appOpenShown, std::vector<std::string>(20, "resume"));
            EXPECT_TRUE(ads.interstitialShown.empty());
        } else {
            EXPECT_TRUE(ads.appOpenShown.empty());
            EXPECT_EQ(ads.interstitialShown, std::vector<std::string>(20, "start_game"));
            EXPECT_FALSE(ads.pendingClose) << "the start-up interstitial has no completion action";
        }
    }
}

TEST_F(StartUpAdRuleTest, AnEmptyShareListFallsBackToEvenShares) {
    FakeAdManager& ads = LaunchWithAds(true);
    DataManager::Instance().listRateInterAoa.clear();
    // With both flags on, a draw within the share gives an app-open ad and one past it an
    // interstitial, so the two lists count the draws on each side.
    UserData::openApp(true);
    UserData::interFlash(true);
    ads.appOpenShown.clear();  // the launch's own first-launch ad
    for (int draw = 0; draw < 200; ++draw) {
        manager().ShowAppOpenAndInterFlash();
        engine().StepFrames(1);
    }
    // Either branch shows an ad: about half of each.
    EXPECT_EQ(ads.appOpenShown.size() + ads.interstitialShown.size(), 200u);
    // Even shares give about 100 of each kind in 200 draws, with a standard deviation near 7. The
    // bound of 60 lies more than five deviations below, so chance alone hardly ever breaks it.
    EXPECT_GT(ads.appOpenShown.size(), 60u);
    EXPECT_GT(ads.interstitialShown.size(), 60u);
}

TEST_F(StartUpAdRuleTest, TheSaveGameRecordIsWrittenAtPauseAndReadBackNextLaunch) {
    LaunchWithAds(false);
    // Changes the copy in memory alone; the pause below is what has to write it to the store.
    DataManager::Instance().SaveGameData_.IsPlayFirstTime = true;
    engine().SetPaused(true);
    EXPECT_TRUE(StoredIsPlayFirstTime());
    engine().SetPaused(false);

    Launch();
    EXPECT_TRUE(DataManager::Instance().SaveGameData_.IsPlayFirstTime);
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserData"), "{}");
}

TEST_F(StartUpAdRuleTest, AnUnreadableSaveGameRecordStartsOverWithTheDefault) {
    // The text breaks off after the colon. It is stored before boot so that start-up's own load
    // meets it.
    Launch([] { engine::PlayerPrefs::SetString("SaveGameData", "{\"IsPlayFirstTime\":"); });
    EXPECT_FALSE(DataManager::Instance().SaveGameData_.IsPlayFirstTime);
    EXPECT_EQ(CountLines("SaveGameData"), 1);
    // The default has already replaced the broken text, though the test has stepped no frame since
    // boot.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveGameData"), "{\"IsPlayFirstTime\":false}");
}
