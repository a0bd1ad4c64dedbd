// The AppLovin MAX adapter over the sandbox SDK: the waterfall moves on at
// once then retries, a video closed before its reward completes with false,
// a failed interstitial display still closes, and the banner stays where the
// first ShowBanner put it.
#include "AdsFixture.h"
#include "applovin/SandboxAdView.h"
#include "services/ads/MaxAdapter.h"

namespace {

using namespace engine::applovin;

const std::string INTER = "max-inter-1", INTER2 = "max-inter-2", INTER3 = "max-inter-3";
const std::string REWARDED = "max-rewarded", BANNER = "max-banner";

class MaxAdapterTest : public AdsFixture {
protected:
    MaxAdapterTest() {
        MaxSandboxSettings settings;
        // Start-up takes 0.1 s and a load 0.2 s, so the first result is due about 0.3 s after
        // Initialize. The shortest wait after Start is 0.5 s.
        settings.initLatencySeconds = 0.1f;
        for (auto [id, format] : {std::pair{INTER, "interstitial"},
                                  {INTER2, "interstitial"},
                                  {INTER3, "interstitial"},
                                  {REWARDED, "rewarded"},
                                  {BANNER, "banner"}}) {
            MaxUnitSettings unit;
            unit.id = id;
            unit.format = format;
            unit.latencySeconds = 0.2f;
            // The rewarded tests advance 3 s after showing, which is past these 2 s of viewing.
            // Raise this value and those waits have to grow with it.
            unit.viewSeconds = 2.0f;
            settings.units.push_back(unit);
        }
        sandbox = AppLovin::InstallSandbox(settings);
    }
    ~MaxAdapterTest() override { sandbox.reset(); }

    // Builds settings with AppLovin as the sole network and one unit for each ad type, initializes
    // the shared manager and keeps the adapter it made. A test that changes sandbox units does so
    // before calling this, so the first loads already see the change.
    Advertisements* Start(const std::function<void(AdSettings&, PlatformSettings&)>& edit = {}) {
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(SupportedAdvertisers::AppLovin, 1, 100)};
        PlatformSettings p;
        p.appId.id = sandbox->settings().sdkKey;
        p.idBanner.id = BANNER;
        p.idInterstitial.id = INTER;
        p.idRewarded.id = REWARDED;
        s->IntervalInterstitialFromStart = 0;
        // Runs after the defaults, so a test can replace them, and before p goes into
        // advertiserSettings, so changes to p are still picked up.
        if (edit) edit(*s, p);
        s->advertiserSettings = {UseSdk(SupportedAdvertisers::AppLovin, p)};
        Advertisements* ads = Advertisements::Instance();
        ads->settingsOverride = s;
        ads->Initialize();
        // The cast gives null if the manager made another kind of adapter, so tests that use
        // adapter rely on AppLovin being the first entry.
        adapter = std::dynamic_pointer_cast<MaxAdapter>(ads->allAdvertisers.at(0).advertiserScript);
        return ads;
    }

    std::shared_ptr<SandboxMax> sandbox;
    std::shared_ptr<MaxAdapter> adapter;
};

TEST_F(MaxAdapterTest, AFailingWaterfallTriesEveryUnitAtOnceThenRetriesAfterAPause) {
    // With every unit failing, the waterfall cannot stop early on a filled one.
    for (const std::string& id : {INTER, INTER2, INTER3})
        sandbox->settings().FindUnit(id)->errorCode = MaxErrorCode::NO_FILL;
    Advertisements* ads = Start([](AdSettings& s, PlatformSettings& p) {
        // Replaces the single id from Start with three, in the order they are to be tried.
        p.idInterstitial = {INTER, INTER2, INTER3, "", false};
        s.WaitAdditionRetryLoadAd = 1.0f;
        s.MaxRetryLoadAd = 2;
    });
    std::vector<std::pair<double, std::string>> failures;
    ads->OnInterstitialLoadFailed.Subscribe([&](std::string, AdLoadFailedData d) {
        // Engine time is recorded, so the gaps below are simulated seconds and do not depend on
        // how fast the test runs.
        failures.emplace_back(engine::Time::timeAsDouble(), d.ErrorCode);
    });
    // The whole run takes about 0.1 + 9 x 0.2 + 3 + 5 = 9.9 s. The remaining 20 s would expose a
    // pass beyond the allowed retries.
    engine().Advance(30.0f);
    // Three passes of three units (the first and two retries), then nothing.
    ASSERT_EQ(failures.size(), 9u);
    // Failures 0 to 2 are the first pass, 3 to 5 the second and 6 to 8 the third. This gap lies
    // inside a pass and is just the 0.2 s latency; the next two cross from one pass to the next
    // and include the pause.
    EXPECT_NEAR(failures[1].first - failures[0].first, 0.2, 0.05);  // the next unit at once
    EXPECT_NEAR(failures[3].first - failures[2].first, 3.2, 0.05);  // 1 + 2^1, plus the latency
    EXPECT_NEAR(failures[6].first - failures[5].first, 5.2, 0.05);  // 1 + 2^2
    EXPECT_EQ(failures[0].second, MaxErrorCodeName(MaxErrorCode::NO_FILL));
    EXPECT_EQ(adapter->waterfall(SupportedAdTypes::Interstitial).retry(), 2);

    // Losing and regaining focus starts loading again even though the retries are used up. The
    // check asks for more than 9 because the exact number within this second does not matter.
    engine().SetFocus(false);
    engine().SetFocus(true);
    engine().Advance(1.0f);
    EXPECT_GT(failures.size(), 9u);
}

TEST_F(MaxAdapterTest, AVideoClosedBeforeItsRewardCompletesWithFalse) {
    sandbox->settings().FindUnit(REWARDED)->rewardedOutcome = "closed_early";
    Advertisements* ads = Start();
    engine().Advance(1.0f);
    ASSERT_TRUE(ads->IsRewardVideoAvailable());
    std::vector<bool> results;
    ads->ShowRewardedVideo("double", [&](bool earned) { results.push_back(earned); });
    // Long enough for the ad to close, yet short enough to stay inside the grace that follows. The
    // empty result below depends on both.
    engine().Advance(3.0f);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    // A reward may still come a little after the close: false only once that grace is over.
    EXPECT_TRUE(results.empty());
    // Time since the close already counts, so a further full grace is certain to pass its end.
    engine().Advance(ICustomAds::LATE_NOTICE_GRACE_SECONDS);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(MaxAdapterTest, AWatchedVideoCompletesWithTrueWhenItCloses) {
    Advertisements* ads = Start();
    std::vector<std::string> order;
    // The event and the completion callback write to the same vector, which shows that the reward
    // is announced before the callback runs.
    ads->OnUserEarnRewarded.Subscribe([&](std::string, std::string) { order.push_back("earned"); });
    engine().Advance(1.0f);
    ads->ShowRewardedVideo("double",
                           [&](bool earned) { order.push_back(earned ? "true" : "false"); });
    // No extra grace is needed here: the reward is already in when the video closes, so the
    // callback has run within these 3 s.
    engine().Advance(3.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"earned", "true"}));
}

TEST_F(MaxAdapterTest, AFailedInterstitialDisplayStillClosesOnce) {
    // The unit still loads, as the availability check below confirms, and it is the display that
    // fails.
    sandbox->settings().FindUnit(INTER)->showNotReady = true;
    Advertisements* ads = Start();
    engine().Advance(1.0f);
    ASSERT_TRUE(ads->IsInterstitialAvailable());
    // A counter and not a flag, so that a close reported twice would fail the test.
    int closed = 0;
    ads->ShowInterstitial("level_completed", [&] { ++closed; });
    engine().Advance(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
}

TEST_F(MaxAdapterTest, TheBannerStaysWhereTheFirstShowPutIt) {
    Start();
    engine().Advance(0.5f);
    std::vector<bool> results;
    auto record = [&](bool shown, BannerPosition, BannerType) { results.push_back(shown); };
    adapter->ShowBanner(BannerPosition::TOP, BannerType::Banner, record);
    engine().Advance(0.5f);
    // Asks for the bottom while the banner is already up. The view stays at the top, and without
    // another Advance the one recorded result is the first call's.
    adapter->ShowBanner(BannerPosition::BOTTOM, BannerType::Banner, record);
    const SandboxAdView* view = sandbox->FindAdView(BANNER);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->position(), AdViewPosition::TopCenter);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(sandbox->hasUserConsent(), std::optional<bool>(true));  // Unset counts as consent
}

}  // namespace
