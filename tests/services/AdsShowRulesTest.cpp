// The manager's show rules: timing between full-screen ads, network picks by
// order and weight, the empty rewarded list, and a broken ad-order document.
#include "AdsFixture.h"
#include "services/ads/AdNetworkPicker.h"
#include "storage/PlayerPrefs.h"

#include <set>

namespace {

class AdsShowRulesTest : public AdsFixture {};

// The first request comes 3 s in, short of the 5 s start interval. The caller's close action still
// has to run, and inside the call itself, because the game waits on it to go on. The network must
// not be touched.
TEST_F(AdsShowRulesTest, InterstitialBeforeTheStartIntervalClosesAtOnceAndLaterShows) {
    auto settings = TwoFakes();
    settings->IntervalInterstitialFromStart = 5;
    Advertisements* ads = StartWithFakes(settings);
    admob().interstitialReady = true;

    engine().Advance(3.0f);
    int closed = 0;
    ads->ShowInterstitial("level_completed", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(admob().interstitialShows, 0);

    // At 3 + 3 = 6 s the interval is over and the request reaches the network. The count stays at
    // 1 until the fake reports the close, which shows that a real ad holds the close action back.
    engine().Advance(3.0f);
    ads->ShowInterstitial("level_completed", [&] { ++closed; });
    EXPECT_EQ(admob().interstitialShows, 1);
    EXPECT_EQ(closed, 1);  // runs when the network closes the ad
    admob().closed();
    EXPECT_EQ(closed, 2);
}

// Asks the timing rule directly with given clock values, so no ad has to be shown. The two gaps
// end at the same moment: 100 + 30 for the last interstitial and 110 + 20 for the last rewarded
// video are both 130. Hence 125 and 129.9 are refused, and 130 itself is allowed because the limit
// is inclusive.
TEST_F(AdsShowRulesTest, InterstitialGapsCountFromEveryKindOfAd) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    ads->intervalInterstitialFromStart = 5;
    ads->intervalBetweenInterstitial = 30;
    ads->intervalBetweenInterstitialRewarded = 20;
    ads->intervalBetweenInterstitialAppOpen = 5;
    ads->timeShowInterstitial = 100;
    ads->timeShowRewarded = 110;
    struct Case {
        float now;
        bool allowed;
    };
    for (Case c : {Case{125, false}, Case{129.9f, false}, Case{130, true}}) {
        EXPECT_EQ(ads->CanShowInterstitialAt(c.now), c.allowed) << c.now;
    }
}

// Pausing and then unpausing the engine is what makes the manager try an app-open ad. The 10 s
// advance gets both 1 s start intervals out of the way, so only the 5 s gap after the interstitial
// can refuse. The first resume comes 2 s after the close and shows nothing. The second comes at 2
// + 3.5 = 5.5 s and shows one.
TEST_F(AdsShowRulesTest, ResumeSoonAfterAnInterstitialShowsNoAppOpen) {
    auto settings = TwoFakes();
    settings->IntervalInterstitialFromStart = 1;
    settings->IntervalAppOpenFromStart = 1;
    settings->IntervalBetweenAppOpenInterstitial = 5;
    Advertisements* ads = StartWithFakes(settings);
    admob().interstitialReady = admob().appOpenReady = true;
    engine().Advance(10.0f);
    ads->ShowInterstitial("x", nullptr);
    ads->HandleInterstitialClosedEvent(SupportedAdvertisers::Admob);
    engine().Advance(2.0f);
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_EQ(admob().appOpenShows, 0);
    engine().Advance(3.5f);
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_EQ(admob().appOpenShows, 1);
    EXPECT_EQ(ads->positionShowAppOpen, "resume");
}

// Calls the picker without a manager, with the random draw passed in, so each boundary can be hit
// exactly. With weights 70 and 30, draws 0 to 69 belong to Admob and 70 to 99 to AppLovin.
TEST_F(AdsShowRulesTest, PercentModeDrawsByRunningWeightOfReadyNetworks) {
    std::vector<Advertiser> all(2);
    all[0].advertiser = SupportedAdvertisers::Admob;
    all[0].mediationSettings = Mediation(SupportedAdvertisers::Admob, 1, 70);
    all[0].advertiserScript = std::make_shared<FakeAdNetwork>(SupportedAdvertisers::Admob);
    all[1].advertiser = SupportedAdvertisers::AppLovin;
    all[1].mediationSettings = Mediation(SupportedAdvertisers::AppLovin, 1, 30);
    all[1].advertiserScript = std::make_shared<FakeAdNetwork>(SupportedAdvertisers::AppLovin);
    auto list = AdNetworkPicker::BuildList(all, SupportedAdTypes::Interstitial,
                                           SupportedMediation::PercentMediation);
    ASSERT_EQ(list.size(), 2u);

    // Captured by reference, so assigning a new set further down changes which networks count as
    // ready without building the list again.
    std::set<std::string> readyNames{"Admob", "AppLovin"};
    auto ready = [&](ICustomAds& a) { return readyNames.count(a.name()) > 0; };
    struct Case {
        int draw;
        const char* picked;
    };
    for (Case c :
         {Case{0, "Admob"}, Case{69, "Admob"}, Case{70, "AppLovin"}, Case{99, "AppLovin"}}) {
        // Records the upper bound the picker hands to the draw. It has to be the sum of the ready
        // weights, 70 + 30, or the shares would be wrong.
        int total = 0;
        Advertiser* pick =
            AdNetworkPicker::UsePercent(list, SupportedAdTypes::Interstitial, ready, [&](int t) {
                total = t;
                return c.draw;
            });
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->advertiserScript->name(), c.picked) << c.draw;
        EXPECT_EQ(total, 100);
    }
    // With Admob not ready, its 70 must drop out of the running sum. AppLovin then owns the whole
    // range of its own weight, of which 0 and 29 are the two ends.
    readyNames = {"AppLovin"};
    for (int draw : {0, 29}) {
        Advertiser* pick = AdNetworkPicker::UsePercent(list, SupportedAdTypes::Interstitial, ready,
                                                       [&](int) { return draw; });
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->advertiserScript->name(), "AppLovin");
    }
}

// Orders 2, 1 and 0 are given out of sequence, so the list has to be sorted and not just copied.
// Order 0 means the network is not used for that ad type, which is why only two of the three reach
// the list.
TEST_F(AdsShowRulesTest, OrderModeTriesOrderOneFirstAndNeverUsesOrderZero) {
    auto settings = TwoFakes();
    settings->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 2),
                                   Mediation(SupportedAdvertisers::AppLovin, 1),
                                   Mediation(SupportedAdvertisers::Vungle, 0)};
    settings->advertiserSettings.push_back(UseSdk(SupportedAdvertisers::Vungle));
    Advertisements* ads = StartWithFakes(settings);
    ASSERT_EQ(ads->GetInterstitialAdvertisers().size(), 2u);
    EXPECT_EQ(ads->GetInterstitialAdvertisers()[0]->advertiser, SupportedAdvertisers::AppLovin);

    engine().Advance(6.0f);
    // All three networks are ready, so only the order can decide which one shows.
    admob().interstitialReady = max().interstitialReady = true;
    fakes.at(SupportedAdvertisers::Vungle)->interstitialReady = true;
    ads->ShowInterstitial("a", nullptr);
    EXPECT_EQ(max().interstitialShows, 1);
    ads->HandleInterstitialClosedEvent(SupportedAdvertisers::AppLovin);

    max().interstitialReady = false;
    // Moves the last show back to 0, so the gap between interstitials counts from the start of the
    // clock and not from show "a". AppLovin is no longer ready, and the manager falls through to
    // Admob at order 2. Vungle stays unused although it is ready.
    ads->timeShowInterstitial = 0;
    engine().Advance(6.0f);
    ads->ShowInterstitial("b", nullptr);
    EXPECT_EQ(admob().interstitialShows, 1);
    EXPECT_EQ(fakes.at(SupportedAdvertisers::Vungle)->interstitialShows, 0);
}

// Order 0 on each network leaves the rewarded list empty. The player could never earn the reward
// by watching, so the manager grants it inside the call. Collecting the results in a vector proves
// a single call with true.
TEST_F(AdsShowRulesTest, RewardedWithNoNetworkConfiguredGrantsAtOnce) {
    auto settings = TwoFakes();
    for (auto& m : settings->mediationSettings) m.rewardedSettings.orderAndroid = 0;
    Advertisements* ads = StartWithFakes(settings);
    ASSERT_TRUE(ads->GetRewardedAdvertisers().empty());
    std::vector<bool> results;
    ads->ShowRewardedVideo("double_coins", [&](bool earned) { results.push_back(earned); });
    EXPECT_EQ(results, std::vector<bool>{true});
}

// Unlike the empty list above, networks are configured here but have no video ready. The callback
// then gets neither true nor false. The 1 s advance would let a delayed answer arrive, and the
// manager must not be left believing that an ad is up.
TEST_F(AdsShowRulesTest, RewardedWithNoVideoReadyRunsNothing) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    int calls = 0;
    ads->ShowRewardedVideo("double_coins", [&](bool) { ++calls; });
    engine().Advance(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
}

// A document that cannot be parsed must change nothing: the call returns false, and both banner
// networks stay in their places.
TEST_F(AdsShowRulesTest, AnAdOrderThatDoesNotParseKeepsTheAuthoredOrder) {
    Advertisements* ads = StartWithFakes(TwoFakes());
    EXPECT_FALSE(ads->ApplyAdOrder("{not json"));
    EXPECT_TRUE(log.Contains("keeping the authored order"));
    ASSERT_EQ(ads->GetBannerAdvertisers().size(), 2u);
    EXPECT_EQ(ads->GetBannerAdvertisers()[0]->advertiser, SupportedAdvertisers::Admob);

    // A valid one replaces the orders of the networks it names.
    ASSERT_TRUE(ads->ApplyAdOrder(
        R"({"bannerMediation":0,"advertisers":[{"advertiser":0,"bannerSettings":{"orderAndroid":3}}]})"));
    // Admob moves to order 3, while AppLovin, which the document does not name, keeps its authored
    // order and so comes first.
    EXPECT_EQ(ads->GetBannerAdvertisers()[0]->advertiser, SupportedAdvertisers::AppLovin);
    EXPECT_TRUE(ads->GetInterstitialAdvertisers().size() ==
                1u);  // AdMob's entry had no interstitial order
}

// The launch count as the previous launch left it: absent on a new install,
// 0 after the first launch, 1 after the second.
struct Launch {
    // Becomes the last part of the test's name, so it may hold only characters that are valid
    // there.
    const char* label;
    // No value means the key is never written, which is how a new install differs from a stored 0.
    std::optional<int> storedCount;
    bool firstOpen;
    int storedAfter;
};

class AdsLaunchCountTest : public AdsFixture, public ::testing::WithParamInterface<Launch> {};

TEST_P(AdsLaunchCountTest, OnlyTheFirstLaunchSkipsTheStartUpAppOpen) {
    const Launch& launch = GetParam();
    // Must be written before Initialize, which reads the count and stores the new one.
    if (launch.storedCount)
        engine::PlayerPrefs::SetInt(Advertisements::SESSION_KEY, *launch.storedCount);
    auto settings = TwoFakes();
    settings->enableShowAppOpenAtLoading = true;
    settings->enableShowAppOpenFirstOpen = false;
    settings->timeWaitShowAppOpen = 5;
    // Starts the manager by hand because the factory has to hand out fakes whose app-open ad is
    // ready from the moment they are created.
    Advertisements* ads = Advertisements::Instance();
    ads->settingsOverride = settings;
    ads->adapterFactory = [this](SupportedAdvertisers who, Advertisements&) {
        auto fake = std::make_shared<FakeAdNetwork>(who);
        fake->appOpenReady = true;
        fakes[who] = fake;
        return fake;
    };
    ads->Initialize();
    EXPECT_EQ(ads->isFirstOpen(), launch.firstOpen);
    // The default of -1 tells a missing key from the 0 that the first launch must store.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Advertisements::SESSION_KEY, -1), launch.storedAfter);
    // Loading is not done straight after Initialize, but is by 0.15 s, well inside the 5 s wait.
    // The ready ad or the first-launch skip ends the wait early, not the time limit. The flag
    // turns true in both cases, and only the show count tells them apart.
    EXPECT_FALSE(ads->IsShowAppOpenWhenLoadingDone());
    engine().Advance(0.15f);
    EXPECT_TRUE(ads->IsShowAppOpenWhenLoadingDone());
    EXPECT_EQ(admob().appOpenShows, launch.firstOpen ? 0 : 1);
}

// Each row stores what the next one starts from: nothing, then 0, then 1, ending at 2.
INSTANTIATE_TEST_SUITE_P(Launches, AdsLaunchCountTest,
                         ::testing::Values(Launch{"First", std::nullopt, true, 0},
                                           Launch{"Second", 0, false, 1},
                                           Launch{"Third", 1, false, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
