// The AdMob adapter over the sandbox SDK: the retry schedule and the focus
// pass, the waterfall position after a load, a reward in the frame of its
// close, collapsible banner extras, hiding a banner still loading, and a
// native ad taken once and shown on the screens' card.
#include "AdsFixture.h"
#include "admob/SandboxBannerView.h"
#include "admob/SandboxNativeAd.h"
#include "services/ads/AdMobAdapter.h"
#include "services/native/NativeAdFacade.h"
#include "services/native/NativeAdPrefabs.h"
#include "storage/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using namespace engine::admob;

// Each id is used twice: the constructor registers it as a sandbox unit, and Start or a test's
// edit puts it into the adapter's platform settings. The two strings have to match for a request
// to find its unit.
const std::string INTER = "test/inter", INTER2 = "test/inter2", INTER3 = "test/inter3";
const std::string REWARDED = "test/rewarded", BANNER = "test/banner", NATIVE = "test/native";

class AdMobAdapterTest : public AdsFixture {
protected:
    // Installs the sandbox before a test calls Start, so the adapter meets it when it initializes.
    // The start takes 0.1 s and a load 0.2 s, which is why tests advance by 0.5 or 1 second before
    // they expect an ad; a show lasts 2 s, so they advance 3 s to see its end.
    AdMobAdapterTest() {
        AdMobSandboxSettings settings;
        settings.initLatencySeconds = 0.1f;
        // The first entry fixes the element type as a pair; the braced entries after it convert to
        // that type, so it has to stay spelled out.
        for (auto [id, format] : {std::pair{INTER, "interstitial"},
                                  {INTER2, "interstitial"},
                                  {INTER3, "interstitial"},
                                  {REWARDED, "rewarded"},
                                  {BANNER, "banner"},
                                  {NATIVE, "native"}}) {
            AdMobUnitSettings unit;
            unit.id = id;
            unit.format = format;
            unit.latencySeconds = 0.2f;
            unit.viewSeconds = 2.0f;
            settings.units.push_back(unit);
        }
        sandbox = AdMob::InstallSandbox(settings);
    }
    // Releases the fixture's reference to the sandbox before the members and the base with its
    // engine are destroyed. Left to member order, the adapter would go first and this reference
    // after it.
    ~AdMobAdapterTest() override { sandbox.reset(); }

    // The manager with the real AdMob adapter only.
    Advertisements* Start(const std::function<void(AdSettings&, PlatformSettings&)>& edit = {}) {
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 1, 100)};
        PlatformSettings p;
        p.idBanner.id = BANNER;
        p.idInterstitial = {INTER, "", "", "", false};
        p.idRewarded.id = REWARDED;
        p.idNative.id = NATIVE;
        s->IntervalInterstitialFromStart = 0;
        // The edit runs after the defaults, so it can override each of them, and before UseSdk,
        // which takes p by value: a change made to p later would not reach the advertiser
        // settings.
        if (edit) edit(*s, p);
        s->advertiserSettings = {UseSdk(SupportedAdvertisers::Admob, p)};
        Advertisements* ads = Advertisements::Instance();
        ads->settingsOverride = s;
        ads->Initialize();
        // The lookup has to follow Initialize, since at(0) throws on an empty list. AdMob is the
        // one network configured, so entry 0 is its adapter; the cast would give null for another
        // adapter class.
        adapter =
            std::dynamic_pointer_cast<AdMobAdapter>(ads->allAdvertisers.at(0).advertiserScript);
        return ads;
    }

    std::shared_ptr<SandboxAdMob> sandbox;
    std::shared_ptr<AdMobAdapter> adapter;
};

// Checks the retry pauses against 1 s of configured addition plus a power of two: 1 + 2 = 3, 1 + 4
// = 5, up to 1 + 64 = 65, where the growth stops. Ten retries follow the first failure, then the
// adapter stays quiet until the app regains focus.
TEST_F(AdMobAdapterTest, FailingRewardedRetriesWithGrowingPausesThenStopsUntilFocus) {
    sandbox->settings().FindUnit(REWARDED)->errorCode = LoadErrorCode::NO_FILL;
    std::vector<double> failures;
    Advertisements* ads =
        Start([](AdSettings& s, PlatformSettings&) { s.WaitAdditionRetryLoadAd = 1.0f; });
    ads->OnRewardedLoadFailed.Subscribe(
        [&](std::string, AdLoadFailedData) { failures.push_back(engine::Time::timeAsDouble()); });
    // The ten pauses add up to 392 s and their load latencies to 2 s, so the last failure falls at
    // about 394 s. At 420 s the schedule is over, yet another 65 s pause would not have run out.
    engine().Advance(420.0f);
    ASSERT_EQ(failures.size(), 11u);  // the first pass and ten retries
    const std::vector<double> expected{3, 5, 9, 17, 33, 65, 65, 65, 65, 65};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Failures come one load latency (0.2 s) after their request.
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i] + 0.2, 0.05) << "retry " << i + 1;
    }
    // An eleventh retry after 65 s would land inside these 200 s, so an unchanged count shows that
    // the retries have ended.
    engine().Advance(200.0f);
    EXPECT_EQ(failures.size(), 11u);

    engine().SetFocus(false);
    engine().SetFocus(true);
    // One second covers the 0.2 s latency of the request made on focus but is shorter than the
    // first 3 s pause, so exactly one more failure is due.
    engine().Advance(1.0f);
    EXPECT_EQ(failures.size(), 12u);
}

TEST_F(AdMobAdapterTest, WaterfallMovesToTheNextUnitAndStartsOverAfterALoad) {
    sandbox->settings().FindUnit(INTER)->errorCode = LoadErrorCode::NO_FILL;
    Start([](AdSettings&, PlatformSettings& p) {
        p.idInterstitial = {INTER, INTER2, INTER3, "", false};
    });
    engine().Advance(1.5f);
    ASSERT_TRUE(adapter->IsInterstitialAvailable());
    bool askedSecond = false, askedThird = false;
    // The request log tells which units were asked: INTER2 answers after INTER fails, so INTER3
    // must not appear. A look at availability alone would miss a needless third request.
    for (const auto& r : sandbox->requests()) {
        askedSecond |= r.adUnitId == INTER2;
        askedThird |= r.adUnitId == INTER3;
    }
    EXPECT_TRUE(askedSecond);
    EXPECT_FALSE(askedThird);
    // The position counts from 0, so after INTER2 loaded at position 1 the waterfall is back at
    // INTER, and the next load begins there.
    EXPECT_EQ(adapter->waterfall(SupportedAdTypes::Interstitial).index(), 0);
}

// The same failure as in the test above, with the reset switched off: the position stays at 1, the
// place of INTER2, instead of going back to 0.
TEST_F(AdMobAdapterTest, KeptWaterfallStaysOnTheUnitThatLoaded) {
    sandbox->settings().FindUnit(INTER)->errorCode = LoadErrorCode::NO_FILL;
    Start([](AdSettings& s, PlatformSettings& p) {
        p.idInterstitial = {INTER, INTER2, INTER3, "", false};
        s.disableResetWaterfallWhenLoadSuccess = true;
    });
    engine().Advance(1.5f);
    ASSERT_TRUE(adapter->IsInterstitialAvailable());
    EXPECT_EQ(adapter->waterfall(SupportedAdTypes::Interstitial).index(), 1);
}

TEST_F(AdMobAdapterTest, ARewardInTheFrameOfTheCloseIsReportedAfterTheClose) {
    // Makes the sandbox deliver the reward after the dismiss. An adapter that settled the result
    // as soon as the close arrived would lose the reward.
    sandbox->settings().FindUnit(REWARDED)->rewardAfterDismiss = true;
    Advertisements* ads = Start();
    std::vector<std::string> order;
    ads->OnRewardedClosed.Subscribe([&](std::string) { order.push_back("closed"); });
    ads->OnUserEarnRewarded.Subscribe([&](std::string, std::string) { order.push_back("earned"); });
    engine().Advance(1.0f);
    ASSERT_TRUE(ads->IsRewardVideoAvailable());
    ads->ShowRewardedVideo("double", [&](bool earned) {
        order.push_back(earned ? "complete(true)" : "complete(false)");
    });
    engine().Advance(3.0f);
    // The whole sequence is compared, so a second completion or a changed order fails too. The
    // show's own callback already gets true, and it runs between the closed event and the earned
    // event.
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "complete(true)", "earned"}));
}

TEST_F(AdMobAdapterTest, ARewardedVideoClosedEarlyGrantsNothing) {
    sandbox->settings().FindUnit(REWARDED)->rewardedOutcome = "closed_early";
    Advertisements* ads = Start();
    int completes = 0;
    engine().Advance(1.0f);
    ads->ShowRewardedVideo("double", [&](bool) { ++completes; });
    engine().Advance(3.0f);
    // The callback is not called at all when nothing was earned, not even with false. The next
    // check shows that the full-screen state is cleared all the same.
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
}

TEST_F(AdMobAdapterTest, OnlyTheFirstBannerRequestAfterAForcedReloadIsCollapsible) {
    engine::PlayerPrefs::SetInt(AdMobAdapter::COLLAPSIBLE_KEY, 1);
    Advertisements* ads = Start();
    engine().Advance(0.5f);
    ads->ShowBannerCollap();
    engine().Advance(0.5f);
    // Returns copies of the banner requests. The tests can then use operator[] on the extras,
    // which inserts missing keys, without changing the sandbox's log.
    auto bannerRequests = [&] {
        std::vector<AdRequest> out;
        for (const auto& r : sandbox->requests()) {
            if (r.format == AdFormat::Banner) out.push_back(r.request);
        }
        return out;
    };
    auto first = bannerRequests();
    // Stops the test before the index below would read past the end of an empty list.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].extras["collapsible"], "top");
    EXPECT_EQ(first[0].extras["collapsible_request_id"].size(), 36u);
    EXPECT_EQ(first[0].extras["npa"], "0");

    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);  // a new position: a new request
    engine().Advance(0.5f);
    auto later = bannerRequests();
    ASSERT_EQ(later.size(), 2u);
    // count proves that the key is absent; operator[] would add it with an empty value and could
    // not tell the two cases apart.
    EXPECT_EQ(later[1].extras.count("collapsible"), 0u);
    EXPECT_EQ(later[1].extras.count("collapsible_request_id"), 0u);
}

TEST_F(AdMobAdapterTest, TheAdaptiveBannerSpansTheScreenInPoints) {
    // Saves the density when it is constructed, before the test changes it, and restores it on
    // leaving the scope. That also holds when a failed ASSERT returns early, so later tests don't
    // inherit 480 dpi.
    struct DensityScope {
        float saved = engine::Device::State().dpi;
        ~DensityScope() { engine::Device::State().dpi = saved; }
    } density;
    engine::Device::State().dpi = 480.0f;  // 1080 pixels are 360 points
    Advertisements* ads = Start();
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    engine().Advance(0.5f);
    ASSERT_FALSE(sandbox->banners().empty());
    const AdSize size = sandbox->banners().back()->size();
    EXPECT_EQ(size.kind, AdSize::Kind::Adaptive);
    // A point is 1/160 inch here: 480 / 160 = 3 pixels for each point, and 1080 / 3 = 360.
    EXPECT_EQ(size.width, 360);
    EXPECT_EQ(size.height, 56);
}

// Calls the adapter directly, past the manager, so the results recorded are the adapter's own and
// no fallback to another network can mix in.
TEST_F(AdMobAdapterTest, HidingABannerStillLoadingFailsItsResultAndReloadsNextTime) {
    Start();
    engine().Advance(0.5f);
    std::vector<bool> results;
    auto record = [&](bool shown, BannerPosition, BannerType) { results.push_back(shown); };
    adapter->ShowBanner(BannerPosition::TOP, BannerType::Banner, record);
    adapter->HideBanner();
    // No time passes between the show and this check: HideBanner itself has to answer the pending
    // callback with false and drop the view.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(adapter->HasBannerView());
    adapter->ShowBanner(BannerPosition::TOP, BannerType::Banner, record);
    engine().Advance(0.5f);
    // Exactly two results: the second show loads and succeeds, and the abandoned first load adds
    // no late answer of its own.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdMobAdapterTest, ANativeAdIsTakenOnceUntilTheReloadDelivers) {
    Advertisements* ads =
        Start([](AdSettings& s, PlatformSettings&) { s.IntervalReloadNativeAd = 5; });
    engine().Advance(1.0f);
    ASSERT_TRUE(ads->IsNativeAdReady());
    auto first = ads->GetNativeData("home");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->headline.empty());
    // Taking the ad empties the slot at once, so two screens asking in the same frame can't both
    // receive it.
    EXPECT_FALSE(ads->GetNativeData("home").has_value());
    // Four seconds after the take, the 5 s reload interval has not yet delivered. Two more seconds
    // make six, which leaves room for the interval and the 0.2 s load.
    engine().Advance(4.0f);
    EXPECT_FALSE(ads->IsNativeAdReady());
    engine().Advance(2.0f);
    EXPECT_TRUE(ads->GetNativeData("home").has_value());
}

TEST_F(AdMobAdapterTest, TheNativeCardShowsTheSandboxAdAndRegistersItsViews) {
    using namespace Extensions::NativeAdAdmob;
    Start();
    NativeAdFacade* slot = NativeAdPrefabs::BuildSlot(nullptr, TypeNativeAd::Home, {0.0f, 0.0f});
    // 0.1 s is less than the SDK start and the load need together, so the slot exists here without
    // an ad and has to keep its content hidden.
    engine().Advance(0.1f);
    EXPECT_FALSE(slot->_adLoaded->activeSelf()) << "not before the ad has loaded";
    engine().Advance(1.0f);
    // activeInHierarchy also requires each parent to be active, so the card is truly on display
    // and not just switched on inside a hidden parent.
    ASSERT_TRUE(slot->_adLoaded->activeInHierarchy());
    const NativeContentSettings& content = sandbox->settings().nativeContent;
    EXPECT_EQ(slot->_adHeadline->text, content.headline);
    // The description label shows the advertiser text of the ad, so the comparison uses that
    // field.
    EXPECT_EQ(slot->_adDescription->text, content.advertiser);
    EXPECT_EQ(slot->_adIconTexture->sprite, content.iconPath);
    ASSERT_FALSE(sandbox->nativeAds().empty());
    const auto& views = sandbox->nativeAds().back()->registeredViews();
    // The list keeps the order of registration, with the image first and the icon last; a change
    // of that order in the card fails the two checks below.
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views.front(),
              (std::pair<NativeAdComponent, std::string>{NativeAdComponent::Image, "Image"}));
    EXPECT_EQ(views.back(),
              (std::pair<NativeAdComponent, std::string>{NativeAdComponent::Icon, "Icon"}));
}

TEST_F(AdMobAdapterTest, RevenueGoesToTheManagerInCurrencyUnits) {
    Advertisements* ads = Start();
    std::vector<AdPaidData> paid;
    ads->OnPaid.Subscribe([&](std::string, std::string type, AdPaidData d) {
        // Keeps the interstitial's event only, so the count below stands for that one show.
        if (type == "Interstitial") paid.push_back(d);
    });
    engine().Advance(1.0f);
    ads->ShowInterstitial("level_completed", nullptr);
    engine().Advance(3.0f);
    ASSERT_EQ(paid.size(), 1u);
    // The fixture sets no revenue on its units, so this amount is the sandbox's default: 12000
    // micros / 1,000,000 = 0.012 currency units. The converted value is compared with a tolerance
    // because 0.012 has no exact binary form.
    EXPECT_DOUBLE_EQ(paid[0].MicroValue, 12000.0);
    EXPECT_NEAR(paid[0].Value, 0.012, 1e-9);
    EXPECT_EQ(paid[0].AdUnit, INTER);
    EXPECT_EQ(paid[0].Mediation, "AdMob Network");
    EXPECT_EQ(paid[0].Precision, "Estimated");
}

}  // namespace
