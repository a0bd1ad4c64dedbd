// The game's ad wrapper over the real ad manager and the AdMob sandbox,
// headless: with nothing filled the close action still runs at once and no
// reward is granted; with every load filled and a 2 s view a rewarded video
// grants exactly once and the banner comes back after the ad closes.
#include "AdsFixture.h"
#include "services/FirebaseEventController.h"
#include "services/NorvMobileAdImplement.h"
#include "services/ads/AdvertisementsAdManager.h"

namespace {

using namespace engine::admob;

const std::string INTER = "scenario/inter", REWARDED = "scenario/rewarded",
                  BANNER = "scenario/banner";

// Puts the real manager and wrapper on top of a sandbox with one unit of each format, so a test
// differs only in its fill rate and in what it asks for.
class AdsWrapperScenarioTest : public AdsFixture {
protected:
    // The sandbox and the settings must be in place before the manager initializes, and the
    // wrapper needs the manager. A fill rate of 0 fails each load and 100 fills each one. The
    // closing 1 s advance covers the 0.1 s start and the 0.2 s load.
    void StartWithFill(int fillRate) {
        AdMobSandboxSettings settings;
        settings.initLatencySeconds = 0.1f;
        for (auto [id, format] :
             {std::pair{INTER, "interstitial"}, {REWARDED, "rewarded"}, {BANNER, "banner"}}) {
            AdMobUnitSettings unit;
            unit.id = id;
            unit.format = format;
            unit.latencySeconds = 0.2f;
            unit.viewSeconds = 2.0f;
            unit.fillRate = fillRate;
            settings.units.push_back(unit);
        }
        sandbox = AdMob::InstallSandbox(settings);
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 1, 100)};
        PlatformSettings p;
        p.idBanner.id = BANNER;
        p.idInterstitial = {INTER, "", "", "", false};
        p.idRewarded.id = REWARDED;
        // Without a start interval, a refusal can only come from the missing fill and not from the
        // timing rule.
        s->IntervalInterstitialFromStart = 0;
        s->advertiserSettings = {UseSdk(SupportedAdvertisers::Admob, p)};
        Advertisements::Instance()->settingsOverride = s;
        manager = std::make_unique<AdvertisementsAdManager>();
        manager->Initialize();
        wrapper = std::make_unique<NorvMobileAdImplement>(*manager, logger);
        engine().Advance(1.0f);  // loads answered
    }
    // The wrapper holds a reference to the manager, so it goes first, and the sandbox under both
    // goes last.
    ~AdsWrapperScenarioTest() override {
        wrapper.reset();
        manager.reset();
        sandbox.reset();
    }

    std::shared_ptr<SandboxAdMob> sandbox;
    FirebaseEventController logger;
    std::unique_ptr<AdvertisementsAdManager> manager;
    std::unique_ptr<NorvMobileAdImplement> wrapper;
};

}  // namespace

// The close action has run by the time ShowInter returns. The 5 s advance then gives a late reward
// or a second close the time to turn up, and neither may.
TEST_F(AdsWrapperScenarioTest, NothingFilledClosesAtOnceAndGrantsNothing) {
    StartWithFill(0);
    int closed = 0, rewarded = 0;
    wrapper->ShowInter("level_completed", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    wrapper->ShowVideo("character_item_unlock", "item_test", [&] { ++rewarded; });
    engine().Advance(5.0f);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsWrapperScenarioTest, FilledRewardedVideoGrantsOnceAndTheBannerComesBack) {
    StartWithFill(100);
    Advertisements* ads = Advertisements::Instance();
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
    engine().Advance(1.0f);
    ASSERT_TRUE(ads->IsBannerOnScreen());
    ASSERT_TRUE(ads->IsRewardVideoAvailable());
    int rewarded = 0;
    // A negative value means "not yet" and ends the loops below once it is replaced.
    double closedAt = -1, bannerBackAt = -1;
    ads->OnRewardedClosed.Subscribe([&](std::string) { closedAt = engine().time().unscaledTime; });
    wrapper->ShowVideo("character_item_unlock", "item_test", [&] { ++rewarded; });
    // The video runs its 2 s view (plus the loading pause before it).
    engine().Advance(0.5f);
    EXPECT_FALSE(ads->IsBannerOnScreen());
    float waited = 0.0f;
    // Goes frame by frame, so the close time is exact to one frame, and gives up after 6 s if the
    // close never comes.
    while (closedAt < 0 && waited < 6.0f) {
        engine().StepFrames(1);
        waited += 1.0f / 60.0f;
    }
    EXPECT_EQ(rewarded, 1);
    ASSERT_GE(closedAt, 0);
    for (int frame = 0; frame < 120 && bannerBackAt < 0; ++frame) {
        if (ads->IsBannerOnScreen()) bannerBackAt = engine().time().unscaledTime;
        engine().StepFrames(1);
    }
    EXPECT_EQ(rewarded, 1);
    ASSERT_GE(bannerBackAt, 0);
    // The banner returns half a second after the close. The tolerance of 0.05 s is three frames of
    // 1/60 s.
    EXPECT_NEAR(bannerBackAt - closedAt, 0.5, 0.05);
}
