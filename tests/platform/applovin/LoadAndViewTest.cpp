/*
 * Covers MAX loads, banner and MREC views, SDK start-up, worker-thread delivery and seeded fill.
 * Requests are answered through event lists while the simulated clock is stepped, and the fixture
 * records them as strings such as "loaded" or "view_failed:" with the unit and code. Views differ
 * from full-screen ads in that creating one starts its load, while showing it is a separate call
 * that may come before or after the answer. The window's picture is checked through ShownAdViews()
 * at each stage.
 */
#include "MaxFixture.h"

#include <algorithm>
#include <ostream>
#include <thread>
#include <vector>

#include "applovin/SandboxAdView.h"

namespace engine {

// Lets a failed comparison print readable boxes. It must be in the type's own namespace for
// googletest to find it.
void PrintTo(const TestAdViewBox& box, std::ostream* os) {
    *os << box.network << " " << box.kind << " " << box.unitId << " at "
        << static_cast<int>(box.place) << " " << box.width << "x" << box.height;
}

}  // namespace engine

namespace maxtest {
namespace {

using adsandboxtest::StepWithWorker;

// Each setting that makes a load fail, the code and the code's name.
struct FailureCase {
    const char* name;
    // Called with the live settings just before the load. Being a plain pointer, it accepts only
    // lambdas without captures.
    void (*arrange)(MaxSandboxSettings&);
    MaxAdFormat format;
    const char* unit;
    int code;
    // The text MaxErrorCodeName should return, which can differ from the constant:
    // ALL_NETWORKS_FAILED is called "AdLoadFailed".
    const char* codeName;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// The forced rows write the network's number straight into the unit: -1001 has to come back as
// NETWORK_TIMEOUT. An errorCode of 0 means nothing is forced, so that value cannot be tested this
// way.
const FailureCase FAILURE_CASES[] = {
    {"no_fill", [](MaxSandboxSettings& s) { s.FindUnit(INTERSTITIAL)->fillRate = 0; },
     MaxAdFormat::Interstitial, "test-interstitial", MaxErrorCode::NO_FILL, "NoFill"},
    {"no_network", [](MaxSandboxSettings&) { Device::SetInternetReachable(false); },
     MaxAdFormat::Rewarded, "test-rewarded", MaxErrorCode::NO_NETWORK, "NoNetwork"},
    {"forced_timeout", [](MaxSandboxSettings& s) { s.FindUnit(APP_OPEN)->errorCode = -1001; },
     MaxAdFormat::AppOpen, "test-app-open", MaxErrorCode::NETWORK_TIMEOUT, "NetworkTimeout"},
    {"forced_network_error",
     [](MaxSandboxSettings& s) { s.FindUnit(INTERSTITIAL)->errorCode = -1000; },
     MaxAdFormat::Interstitial, "test-interstitial", MaxErrorCode::NETWORK_ERROR, "NetworkError"},
    {"forced_unspecified", [](MaxSandboxSettings& s) { s.FindUnit(INTERSTITIAL)->errorCode = -1; },
     MaxAdFormat::Interstitial, "test-interstitial", MaxErrorCode::UNSPECIFIED, "Unspecified"},
    {"every_unit_fails", [](MaxSandboxSettings& s) { s.allUnitsFail = true; },
     MaxAdFormat::Rewarded, "test-rewarded", MaxErrorCode::ALL_NETWORKS_FAILED, "AdLoadFailed"},
    {"unknown_unit", [](MaxSandboxSettings&) {}, MaxAdFormat::Interstitial, "0000aaaa0000bbbb",
     MaxErrorCode::INVALID_AD_UNIT_ID, "InvalidAdUnitId"},
    {"unit_of_another_format", [](MaxSandboxSettings&) {}, MaxAdFormat::AppOpen, "test-rewarded",
     MaxErrorCode::INVALID_AD_UNIT_ID, "InvalidAdUnitId"},
};

class LoadFailure : public MaxFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailure, AnswersWithTheNetworksError) {
    const FailureCase& c = GetParam();
    c.arrange(sdk->settings());
    EXPECT_FALSE(Load(c.format, c.unit));
    // The complete list is compared, so a failure must be reported once and with no "loaded"
    // beside it.
    EXPECT_EQ(events, Events{"load_failed:" + std::to_string(c.code)});
    EXPECT_STREQ(MaxErrorCodeName(lastError.code), c.codeName);
    EXPECT_FALSE(lastError.message.empty());
    // Expected on each failure, including those where no network was asked, such as an unknown
    // unit.
    EXPECT_FALSE(lastError.adLoadFailureInfo.empty());
}

INSTANTIATE_TEST_SUITE_P(Max, LoadFailure, ::testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxFixture, LoadAnswersAfterTheLatencyAndALoadInFlightIsNotRepeated) {
    sdk->LoadInterstitial(INTERSTITIAL);
    // Sent while the first request is still waiting. The single "loaded" below shows that it
    // joined that request and did not start another.
    sdk->LoadInterstitial(INTERSTITIAL);
    engine.Advance(0.9f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk->IsInterstitialReady(INTERSTITIAL));
    // Brings the total to 1.2 s, past the latency that 0.9 s had not reached.
    engine.Advance(0.3f);
    EXPECT_EQ(events, Events{"loaded"});
    EXPECT_TRUE(sdk->IsInterstitialReady(INTERSTITIAL));
    EXPECT_FALSE(sdk->IsRewardedAdReady(INTERSTITIAL)) << "ready is per format";
}

TEST_F(MaxFixture, BannerLoadsWhenCreatedAndPaysWhenShown) {
    // Creation starts the load at once. The setters that follow run before the answer, and their
    // values must still be there when the view is inspected.
    sdk->CreateBanner(BANNER, AdViewPosition::BottomCenter);
    sdk->SetBannerExtraParameter(BANNER, "adaptive_banner", "false");
    sdk->SetBannerWidth(BANNER, 320.0f);
    sdk->SetBannerBackgroundColor(BANNER, Color{0, 0, 0, 1});
    engine.Advance(1.2f);
    EXPECT_EQ(events, Events{"view_loaded:" + BANNER}) << "a banner is hidden until shown";
    sdk->ShowBanner(BANNER);
    // Hiding and showing again within one step must not pay twice: the list below holds a single
    // "view_revenue".
    sdk->HideBanner(BANNER);
    sdk->ShowBanner(BANNER);
    engine.Advance(0.1f);
    EXPECT_EQ(events, (Events{"view_loaded:" + BANNER, "view_revenue:" + BANNER}));
    EXPECT_EQ(lastInfo.adFormat, "banner");

    const SandboxAdView* view = sdk->FindAdView(BANNER);
    // FindAdView gives null for a unit without a view, so this has to hold before the reads below.
    ASSERT_TRUE(view);
    EXPECT_EQ(view->extras().at("adaptive_banner"), "false");
    EXPECT_EQ(view->width(), 320.0f);
    EXPECT_EQ(view->backgroundColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(view->position(), AdViewPosition::BottomCenter);
    EXPECT_TRUE(view->visible());
}

TEST_F(MaxFixture, MrecSendsItsNotificationsAndFailuresCarryTheCode) {
    // Makes the sandbox click the ad by itself, which is where "view_clicked" comes from.
    Unit(MREC).click = true;
    sdk->CreateMRec(MREC, AdViewPosition::BottomCenter);
    // Shown while still loading, so the revenue follows directly after "view_loaded".
    sdk->ShowMRec(MREC);
    engine.Advance(1.2f);
    EXPECT_EQ(events,
              (Events{"view_loaded:" + MREC, "view_revenue:" + MREC, "view_clicked:" + MREC}));

    events.clear();
    Unit(MREC).fillRate = 0;
    // Creating the same unit again loads it afresh, now with a fill rate of 0, which gives 204.
    sdk->CreateMRec(MREC, AdViewPosition::Centered);
    // An interstitial unit is not valid as a banner, hence -5603. This failure arrives first
    // although it was requested second.
    sdk->CreateBanner(INTERSTITIAL, AdViewPosition::TopCenter);
    engine.Advance(1.2f);
    EXPECT_EQ(events,
              (Events{"view_failed:" + INTERSTITIAL + ":-5603", "view_failed:" + MREC + ":204"}));
}

TEST_F(MaxFixture, DestroyedViewSendsNothingAndCallsOnMissingViewsAreIgnored) {
    sdk->CreateBanner(BANNER, AdViewPosition::TopCenter);
    sdk->ShowBanner(BANNER);
    // Destroyed with its load still in flight, so the answer that falls due later must be dropped.
    sdk->DestroyBanner(BANNER);
    sdk->ShowBanner(BANNER);
    sdk->HideMRec(MREC);
    sdk->SetBannerWidth("nothing", 10.0f);
    // The id has no MREC, and its banner is already gone; the call must do nothing.
    sdk->DestroyMRec(BANNER);
    // Well past the latency, so silence here means the answer was dropped and not merely late.
    engine.Advance(2.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk->FindAdView(BANNER));
}

// The window draws only the views that have an ad and are shown.
TEST_F(MaxFixture, ScreenListsLoadedShownViewsOnly) {
    using Boxes = std::vector<TestAdViewBox>;
    sdk->CreateBanner(BANNER, AdViewPosition::TopCenter);
    sdk->CreateMRec(MREC, AdViewPosition::BottomCenter);
    sdk->ShowMRec(MREC);
    engine.Advance(0.5f);
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{}) << "the MREC is shown before its ad loaded";

    // Completes 1.2 s, when both views have their ads but just the MREC has been shown.
    engine.Advance(0.7f);
    const TestAdViewBox mrec{"AppLovin", "mrec", MREC, TestAdViewPlace::BottomCenter, 300, 250};
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{mrec}) << "the banner is hidden until shown";

    sdk->ShowBanner(BANNER);
    sdk->SetBannerWidth(BANNER, 360.0f);
    const TestAdViewBox banner{"AppLovin", "banner", BANNER, TestAdViewPlace::TopCenter, 360, 50};
    // The comparison depends on order: the banner comes first although it was shown last.
    EXPECT_EQ(sdk->ShownAdViews(), (Boxes{banner, mrec}));

    sdk->HideMRec(MREC);
    // Changed while the banner is up. The next listing has to use the tablet height, 90 in place
    // of 50, without a reload.
    sdk->settings().tablet = true;
    sdk->SetBannerWidth(BANNER, 728.0f);
    EXPECT_EQ(sdk->ShownAdViews(),
              (Boxes{{"AppLovin", "banner", BANNER, TestAdViewPlace::TopCenter, 728, 90}}));
    sdk->DestroyBanner(BANNER);
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{});
}

TEST_F(MaxFixture, SdkStartsOnlyWithAKey) {
    int started = 0;
    std::string country;
    sdk->OnSdkInitialized().Add([&](const MaxSdkConfiguration& c) {
        ++started;
        country = c.countryCode;
    });
    // No key has been set yet, so even 2 s later there must be no callback.
    sdk->InitializeSdk();
    engine.Advance(2.0f);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(sdk->IsInitialized());

    sdk->SetSdkKey(sdk->settings().sdkKey);
    sdk->InitializeSdk();
    // A second call during start-up must not lead to a second notification, as the count of 1
    // below shows.
    sdk->InitializeSdk();
    engine.Advance(0.6f);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(country, "DE");
}

TEST_F(MaxFixture, CallbacksFromTheWorkerThreadRunOnTheMainThread) {
    sdk->settings().workerThread = true;
    const auto mainThread = std::this_thread::get_id();
    // Needs no mutex, since the handlers are expected on the same thread as the test.
    std::vector<std::thread::id> threads;
    auto record = [&](const std::string&, const MaxAdInfo&) {
        threads.push_back(std::this_thread::get_id());
    };
    FullScreenAdEvents& e = sdk->rewardedEvents();
    e.OnAdLoaded.Add(record);
    e.OnAdDisplayed.Add(record);
    e.OnAdHidden.Add(record);
    e.OnAdRevenuePaid.Add(record);
    // The reward event passes an extra argument, so it cannot share the handler above.
    e.OnAdReceivedReward.Add([&](const std::string&, const MaxReward&, const MaxAdInfo&) {
        threads.push_back(std::this_thread::get_id());
    });
    sdk->LoadRewardedAd(REWARDED);
    // Steps the engine together with the SDK's worker thread. It is used for both the load and the
    // show, as both send notifications.
    StepWithWorker(engine, *sdk, 1.2f);
    ASSERT_TRUE(sdk->IsRewardedAdReady(REWARDED));
    sdk->ShowRewardedAd(REWARDED);
    StepWithWorker(engine, *sdk, 4.5f);
    EXPECT_EQ(events, (Events{"loaded", "displayed", "reward", "hidden", "revenue"}));
    // One load, then displayed, reward, hidden and revenue. The count also guards the loop below,
    // which would pass on an empty list.
    ASSERT_EQ(threads.size(), 5u);
    for (auto id : threads) EXPECT_EQ(id, mainThread);
}

// Gathers 24 fill results from one banner unit at a 50% rate. The engine is local, so the draws
// start anew from the seed on each call.
std::vector<bool> FillPattern(std::uint32_t seed) {
    Engine engine(Seeded(seed));
    adsandboxtest::BootEmptyScene(engine);
    auto settings = TestSettings();
    settings.FindUnit(BANNER)->fillRate = 50;
    auto sdk = SandboxMax::Create(settings);
    // Starts empty and grows by one per answer, so its length shows whether each load was answered
    // exactly once.
    std::vector<bool> filled;
    // The handlers belong to the SDK and not to a view, so they keep hearing about the unit after
    // its view is replaced.
    sdk->bannerEvents().OnAdLoaded.Add(
        [&](const std::string&, const MaxAdInfo&) { filled.push_back(true); });
    sdk->bannerEvents().OnAdLoadFailed.Add(
        [&](const std::string&, const MaxErrorInfo&) { filled.push_back(false); });
    for (int i = 0; i < 24; ++i) {
        // Each creation replaces the view and loads it afresh.
        sdk->CreateBanner(BANNER, AdViewPosition::BottomCenter);
        // Waits for the answer before the next creation. Replacing a view that is still loading
        // could lose its result and leave fewer than 24.
        engine.Advance(1.2f);
    }
    return filled;
}

TEST(MaxFill, SeededFillRateRepeats) {
    auto first = FillPattern(42);
    // Checked first, because two short or empty patterns could also be equal.
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(FillPattern(42), first);
    EXPECT_NE(FillPattern(43), first);
    auto fills = std::count(first.begin(), first.end(), true);
    // Both bounds together show that the rate is really drawn: a pattern of one value alone would
    // repeat just as well.
    EXPECT_GT(fills, 0);
    EXPECT_LT(fills, 24);
}

}  // namespace
}  // namespace maxtest
