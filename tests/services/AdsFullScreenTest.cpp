// Full-screen ads and the banner around them: no screen waits for good (an ad
// that expires during the loading pause, a dismiss that never comes), banner
// fallback across networks, and the collapsible-banner window.
#include "AdsFixture.h"
#include "services/ads/NorvPopupLoading.h"
#include "storage/PlayerPrefs.h"

namespace {

class AdsFullScreenTest : public AdsFixture {
protected:
    // The 2 s advance gets past the 1 s during which no interstitial is allowed after the start. A
    // show then waits 1 s behind the loading popup before the network is asked, and the watchdog
    // limit is 30 s.
    Advertisements* StartWithLoadingPause() {
        auto settings = TwoFakes();
        settings->IntervalInterstitialFromStart = 1;
        settings->enableLoadingShow = true;
        settings->timeLoadingShow = 1.0f;
        settings->TimeWatchdogFullScreenAd = 30.0f;
        Advertisements* ads = StartWithFakes(settings);
        engine().Advance(2.0f);
        return ads;
    }
    NorvPopupLoading* popup() { return NorvCommon::Instance()->PopupLoading(); }
};

// The parameter is the ad type, so one body checks the same expiry rule for all three full-screen
// types.
class AdsExpiryTest : public AdsFullScreenTest,
                      public ::testing::WithParamInterface<SupportedAdTypes> {};

TEST_P(AdsExpiryTest, AnAdExpiringDuringTheLoadingPauseEndsAtOnce) {
    {
        const SupportedAdTypes type = GetParam();
        Advertisements* ads = StartWithLoadingPause();
        int closed = 0, granted = 0, shows = 0;
        ads->OnAdShow.Subscribe([&](SupportedAdTypes) { ++shows; });
        FakeAdNetwork& net = admob();
        // Only the AdMob fake offers ads. The AppLovin one stays empty, so no second network can
        // step in when the ad expires.
        net.interstitialReady = net.rewardedReady = net.appOpenReady = true;
        if (type == SupportedAdTypes::Interstitial) ads->ShowInterstitial("p", [&] { ++closed; });
        // Adding the bool counts true results only; a callback with false would leave the sum at
        // 0.
        if (type == SupportedAdTypes::Rewarded)
            ads->ShowRewardedVideo("p", [&](bool e) { granted += e; });
        if (type == SupportedAdTypes::AppOpen) ads->ShowAppOpenAd("p");
        ASSERT_TRUE(ads->IsShowingFullScreenAd());
        EXPECT_TRUE(popup()->isShowing());

        net.interstitialReady = net.rewardedReady = net.appOpenReady = false;  // expired mid-pause
        // 1.2 s runs just past the 1 s pause, when readiness is checked again, and stays far below
        // the watchdog's 30 s, so the watchdog can't be what ends the wait.
        engine().Advance(1.2f);
        EXPECT_FALSE(ads->IsShowingFullScreenAd());
        EXPECT_FALSE(popup()->isShowing());
        EXPECT_EQ(net.interstitialShows + net.rewardedShows + net.appOpenShows, 0);
        EXPECT_EQ(shows, 0);
        // The interstitial's action still runs although no ad was shown, since the game may be
        // waiting for it to go on. A rewarded request must not grant anything in the same
        // situation.
        EXPECT_EQ(closed, type == SupportedAdTypes::Interstitial ? 1 : 0);
        EXPECT_EQ(granted, 0);

        // The next request is not blocked by the one that never showed.
        net.interstitialReady = true;
        // Sets the show times back so that the spacing between ads plays no part and the check
        // below depends on the state left by the first request.
        ads->timeShowInterstitial = ads->timeShowRewarded = ads->timeShowAppOpen = 0;
        ads->ShowInterstitial("again", nullptr);
        EXPECT_TRUE(ads->IsShowingFullScreenAd());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFullScreenType, AdsExpiryTest,
                         ::testing::Values(SupportedAdTypes::Interstitial,
                                           SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen));

TEST_F(AdsFullScreenTest, ADismissThatNeverComesIsEndedByTheWatchdog) {
    Advertisements* ads = StartWithLoadingPause();
    admob().interstitialReady = true;
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
    // The fake answers a banner request at the next frame, so two frames are enough for the banner
    // to count as shown.
    engine().StepFrames(2);
    ASSERT_TRUE(ads->IsBannerOnScreen());
    const int bannerShowsBefore = admob().bannerShows;

    int closed = 0;
    std::vector<SupportedAdTypes> hidden;
    ads->OnAdHide.Subscribe([&](SupportedAdTypes t) { hidden.push_back(t); });
    ads->ShowInterstitial("level_completed", [&] { ++closed; });
    engine().Advance(1.2f);
    ASSERT_EQ(admob().interstitialShows, 1);
    // The fake does not report its own display, so the test raises the event for it. The banner
    // has to go away at this point.
    ads->HandleInterstitialShowEvent(SupportedAdvertisers::Admob);
    EXPECT_FALSE(ads->IsBannerOnScreen());

    // About 20 s after the display the limit of 30 s is not reached and the action must still
    // wait; the next 11 s bring it to 31 s and past the limit.
    engine().Advance(20.0f);
    EXPECT_EQ(closed, 0);
    engine().Advance(11.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(hidden, std::vector<SupportedAdTypes>{SupportedAdTypes::Interstitial});
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    EXPECT_GT(admob().bannerShows, bannerShowsBefore);  // the banner came back
    EXPECT_TRUE(ads->IsBannerOnScreen());

    // A close that turns up afterwards does not run the action again.
    admob().closed();
    // The late close arrives both ways, through the stored callback and through the manager's
    // event, and neither may run the action a second time.
    ads->HandleInterstitialClosedEvent(SupportedAdvertisers::Admob);
    EXPECT_EQ(closed, 1);
}

class AdsWatchdogRewardTest : public AdsFullScreenTest,
                              public ::testing::WithParamInterface<bool> {};

// The ad is shown but never closed, so the watchdog has to settle it. When earned, the callback
// gets true once; otherwise it is not called, and the list stays empty instead of holding false.
TEST_P(AdsWatchdogRewardTest, TheWatchdogGrantsARewardedAdOnlyWhenItWasEarned) {
    {
        const bool earned = GetParam();
        Advertisements* ads = StartWithLoadingPause();
        admob().rewardedReady = true;
        std::vector<bool> results;
        ads->ShowRewardedVideo("chest", [&](bool e) { results.push_back(e); });
        engine().Advance(1.2f);
        ASSERT_EQ(admob().rewardedShows, 1);
        if (earned) ads->HandleUserEarnRewardedEvent(SupportedAdvertisers::AppLovin);
        // Counted from the display at about 1 s, this passes the 30 s limit whether or not the
        // reward was reported before it.
        engine().Advance(31.0f);
        EXPECT_FALSE(ads->IsShowingFullScreenAd());
        EXPECT_EQ(results, earned ? std::vector<bool>{true} : std::vector<bool>{});
        admob().complete(true);  // a late network callback grants nothing more
        EXPECT_EQ(results.size(), earned ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(EarnedOrNot, AdsWatchdogRewardTest, ::testing::Bool());

TEST_F(AdsFullScreenTest, ABannerFailureFallsBackToTheNextNetworkThenGivesUp) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    admob().bannerSucceeds = false;
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    // AdMob fails at one frame, AppLovin is asked then and answers at the following one, so three
    // frames cover the fallback.
    engine().StepFrames(3);
    EXPECT_EQ(admob().bannerShows, 1);
    EXPECT_EQ(max().bannerShows, 1);
    EXPECT_TRUE(ads->IsBannerOnScreen());
    EXPECT_EQ(ads->currentBannerAdvertiser->advertiser(), SupportedAdvertisers::AppLovin);

    max().bannerSucceeds = false;
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    engine().StepFrames(4);
    // AdMob is asked first again, although AppLovin served the banner before. Each count grows by
    // one only, so after both fail the manager does not start another round.
    EXPECT_EQ(admob().bannerShows, 2);
    EXPECT_EQ(max().bannerShows, 2);
    EXPECT_FALSE(ads->IsBannerOnScreen());
}

// With an interval of 10 s the requests fall at 0, 3 and 10.5 s. The second is inside the interval
// and is dropped, without a forced reload or a banner request; the third is outside it and forces
// a second reload.
TEST_F(AdsFullScreenTest, CollapsibleRequestsInsideTheIntervalReachTheNetworkOnce) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    engine::PlayerPrefs::SetFloat(Advertisements::COLLAPSIBLE_INTERVAL_KEY, 10.0f);
    int forced = 0;
    ads->actionForceReloadBanner = [&] { ++forced; };
    ads->ShowBannerCollap();
    engine().Advance(3.0f);
    ads->ShowBannerCollap();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(admob().bannerShows, 1);
    engine().Advance(7.5f);
    ads->ShowBannerCollap();
    EXPECT_EQ(forced, 2);
}

TEST_F(AdsFullScreenTest, RevenueIsRaisedWithTheTypeName) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    std::vector<std::string> seen;
    ads->OnPaid.Subscribe([&](std::string who, std::string type, AdPaidData data) {
        seen.push_back(who + "/" + type + "/" + std::to_string(data.Value));
    });
    AdPaidData data;
    data.Value = 0.25;
    // The event is handed straight to the manager, so this checks the names it passes on without
    // an adapter taking part.
    ads->HandlePaidEvent(SupportedAdvertisers::AppLovin, SupportedAdTypes::AppOpen, data);
    // std::to_string writes a double with six decimals, so 0.25 appears as 0.250000.
    EXPECT_EQ(seen, std::vector<std::string>{"AppLovin/AppOpen/0.250000"});
}

}  // namespace
