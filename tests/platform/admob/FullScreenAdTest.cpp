/*
 * Shows full-screen ads in the sandbox and checks the order of their notifications, the values
 * they carry and the refusals. AdMobOrderFixture adapts the AdMob fixture to order cases shared
 * with other code: it turns a general kind into a unit and format, and a general notice into
 * callback names. The other tests follow one path: load an ad, attach a listener, show it, advance
 * the engine and compare the event list. The 4 s view time decides the advances, with 4.5 s
 * running a show to its end and 0.1 s giving only its start or a refusal.
 */
#include "AdMobFixture.h"

#include "admob/FullScreenAd.h"
#include "support/CallbackOrderTest.h"

namespace admobtest {
namespace {

using adsandboxtest::FullScreenKind;
using adsandboxtest::Notice;

// The fixture as the shared order cases drive it: one test unit per kind.
class AdMobOrderFixture : public AdMobFixture {
protected:
    // The ids follow the order interstitial, rewarded, app open. FormatOf has to list its formats
    // in the same order, or a load would ask for a format that its unit does not have.
    static std::string UnitId(FullScreenKind kind) {
        return adsandboxtest::PerKind(kind, INTERSTITIAL, REWARDED, APP_OPEN);
    }
    static AdFormat FormatOf(FullScreenKind kind) {
        return adsandboxtest::PerKind(kind, AdFormat::Interstitial, AdFormat::Rewarded,
                                      AdFormat::AppOpen);
    }
    // The notices in the ad's callback names: a show is showed, then impression.
    static Events Names(Notice notice) {
        // There is no default branch, so a compiler can warn when a new notice is added without a
        // name. The empty list after the switch serves only values outside the enum.
        switch (notice) {
            case Notice::Shown:
                return {"showed", "impression"};
            case Notice::Clicked:
                return {"clicked"};
            case Notice::Reward:
                return {"reward"};
            case Notice::Dismissed:
                return {"dismissed"};
            case Notice::Paid:
                return {"paid"};
        }
        return {};
    }

    // Returns the unit as its shared settings type, so the order cases reach the general fields
    // and changes land in the live AdMob settings.
    adsandboxtest::UnitSettings& UnitOf(FullScreenKind kind) { return Unit(UnitId(kind)); }
    bool LoadFullScreen(FullScreenKind kind) {
        // Keeps the ad for ShowFullScreen and IsReady. After a failed load it is null and IsReady
        // answers false.
        loaded = Load(FormatOf(kind), UnitId(kind));
        return loaded != nullptr;
    }
    void ShowFullScreen(FullScreenKind) {
        // A fatal assertion needs a function returning void, which is why a missing ad is not
        // reported through a return value.
        ASSERT_TRUE(loaded);
        Listen(*loaded);
        // The reward handler is passed for every kind, so an unexpected reward from an
        // interstitial or app-open ad would appear in the list and fail the comparison.
        loaded->Show(RecordReward());
    }
    bool IsReady(FullScreenKind) { return loaded && loaded->CanShowAd(); }
    bool IsShowing() { return sdk->IsShowingFullScreenAd(); }

    std::shared_ptr<FullScreenAd> loaded;
};

// The shared template supplies CheckOrder() and takes this fixture as its argument, so the
// expected orders are not repeated here.
class CallbackOrder : public adsandboxtest::CallbackOrderTest<AdMobOrderFixture> {};

TEST_P(CallbackOrder, FollowsTheNetworkAndTheSwitches) {
    CheckOrder();
}

INSTANTIATE_TEST_SUITE_P(AdMob, CallbackOrder, ::testing::ValuesIn(adsandboxtest::OrderCases()),
                         adsandboxtest::CaseName);

TEST_F(AdMobFixture, RewardAndPaidEventCarryTheUnitsValues) {
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->responseInfo().loadedAdSourceName, "AdMob Network");
    Listen(*ad);
    ad->Show(RecordReward());
    // Runs past the 4 s view, so the reward and the paid event have both arrived when their values
    // are read.
    engine.Advance(4.5f);
    EXPECT_EQ(lastReward.type, "gems");
    EXPECT_EQ(lastReward.amount, 5);
    EXPECT_EQ(lastPaid.valueMicros, 25000);
    EXPECT_EQ(lastPaid.currencyCode, "USD");
    EXPECT_EQ(lastPaid.precision, PrecisionType::Precise);
}

TEST_F(AdMobFixture, AdRunsInRealTimeWhileTheGameIsFrozen) {
    auto ad = Load(AdFormat::Interstitial, INTERSTITIAL);
    ASSERT_TRUE(ad);
    Listen(*ad);
    // Game time stands still from here on. An ad timed by it would never end, but the list below
    // includes the dismissal, so the view is measured in unscaled time.
    engine.time().timeScale = 0.0f;
    ad->Show();
    engine.Advance(4.5f);
    EXPECT_EQ(events, (Events{"showed", "impression", "dismissed", "paid"}));
}

// Shows the sandbox must refuse, each with the network's code.
enum class Refusal { ShownAlready, NotReady, AnotherAdShowing };

struct RefusedCase {
    const char* name;
    Refusal refusal;
    // What CanShowAd() answers just before the refused show. Two of the three cases expect true: a
    // positive answer does not promise that the show will succeed.
    bool canShowBefore;
    int code;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedShow : public AdMobFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedShow, FailsToShowWithTheNetworksCode) {
    const RefusedCase& c = GetParam();
    auto ad = Load(AdFormat::Interstitial, INTERSTITIAL);
    ASSERT_TRUE(ad);
    // Declared outside the switch so that the second ad is still held while the first one tries to
    // show.
    std::shared_ptr<FullScreenAd> other;
    switch (c.refusal) {
        case Refusal::ShownAlready:
            // No listener is attached yet, so this complete first show leaves the event list
            // empty.
            ad->Show();
            engine.Advance(4.5f);
            break;
        case Refusal::NotReady:
            // Set after the load, so the ad itself arrived normally and still reports that it can
            // be shown; only the show is refused.
            Unit(INTERSTITIAL).showNotReady = true;
            break;
        case Refusal::AnotherAdShowing:
            other = Load(AdFormat::Rewarded, REWARDED);
            ASSERT_TRUE(other);
            other->Show();
            break;
    }
    EXPECT_EQ(ad->CanShowAd(), c.canShowBefore);
    // Attached after the arrangement, so the list holds nothing but the refusal.
    Listen(*ad);
    ad->Show();
    engine.Advance(0.1f);
    EXPECT_EQ(events, Events{"failed:" + std::to_string(c.code)});
}

INSTANTIATE_TEST_SUITE_P(
    AdMob, RefusedShow,
    ::testing::Values(RefusedCase{"shown_already", Refusal::ShownAlready, false,
                                  ShowErrorCode::AD_REUSED},
                      RefusedCase{"not_ready", Refusal::NotReady, true, ShowErrorCode::NOT_READY},
                      RefusedCase{"another_ad_showing", Refusal::AnotherAdShowing, true,
                                  ShowErrorCode::INTERNAL_ERROR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobFixture, DoubleShowInOneFrameRunsTheFirstAndRefusesTheSecond) {
    auto ad = Load(AdFormat::Interstitial, INTERSTITIAL);
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show();
    // The first show has already used the ad up, so the second fails with code 1, as for a reused
    // ad. It neither restarts nor cuts short the running view, whose dismissal and paid event
    // still follow.
    ad->Show();
    engine.Advance(4.5f);
    EXPECT_EQ(events, (Events{"showed", "impression", "failed:1", "dismissed", "paid"}));
}

TEST_F(AdMobFixture, ShowWhileTheAppIsInTheBackgroundFails) {
    auto ad = Load(AdFormat::AppOpen, APP_OPEN);
    ASSERT_TRUE(ad);
    Listen(*ad);
    // The app is paused only around the Show call. By the time the failure is read it is in front
    // again, so what counts is the moment of the call; code 3 stands for an app that is not in the
    // foreground.
    engine.SetPaused(true);
    ad->Show();
    engine.SetPaused(false);
    engine.Advance(0.1f);
    EXPECT_EQ(events, Events{"failed:3"});
    EXPECT_TRUE(ad->CanShowAd()) << "a refused show does not use the ad up";
}

// An app-open ad is ready until its expiry; the expiry is a setting.
struct ExpiryCase {
    float expirySeconds;
    double ageSeconds;
    bool ready;
};

void PrintTo(const ExpiryCase& c, std::ostream* os) {
    *os << "expiry " << c.expirySeconds << " s, age " << c.ageSeconds << " s";
}

class AppOpenExpiry : public AdMobFixture, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(AppOpenExpiry, ReadyOnlyBeforeItExpires) {
    const ExpiryCase& c = GetParam();
    sdk->settings().appOpenExpirySeconds = c.expirySeconds;
    auto ad = Load(AdFormat::AppOpen, APP_OPEN);
    ASSERT_TRUE(ad);
    // Moves the UTC clock instead of advancing the engine, so hours pass without running any
    // frames. With an expiry of 14400 s, an age of 14340 s adds 14340000 ms and the ad is still
    // ready.
    engine.clock().SetUtcMillis(engine.clock().UtcMillis() +
                                static_cast<std::int64_t>(c.ageSeconds * 1000.0));
    EXPECT_EQ(ad->CanShowAd(), c.ready);
    Listen(*ad);
    ad->Show();
    engine.Advance(0.1f);
    if (c.ready) {
        // Only 0.1 s of the view has passed, so neither dismissed nor paid is due yet.
        EXPECT_EQ(events, (Events{"showed", "impression"}));
    } else {
        EXPECT_EQ(events, Events{"failed:2"});
    }
}

// The second case puts the age exactly at the expiry and expects a refusal, so the limit itself
// already counts as expired. The last two use 10 s to show that the setting decides, not a fixed
// four hours.
INSTANTIATE_TEST_SUITE_P(AdMob, AppOpenExpiry,
                         ::testing::Values(ExpiryCase{4 * 3600.0f, 4 * 3600.0 - 60.0, true},
                                           ExpiryCase{4 * 3600.0f, 4 * 3600.0, false},
                                           ExpiryCase{10.0f, 9.0, true},
                                           ExpiryCase{10.0f, 11.0, false}));

TEST_F(AdMobFixture, OnlyAppOpenAdsExpire) {
    auto ad = Load(AdFormat::Interstitial, INTERSTITIAL);
    ASSERT_TRUE(ad);
    // Jumps ahead by 86400000 ms, a full day, which an interstitial has to survive without
    // becoming unready.
    engine.clock().SetUtcMillis(engine.clock().UtcMillis() + 24LL * 3600 * 1000);
    EXPECT_TRUE(ad->CanShowAd());
}

TEST_F(AdMobFixture, ListenerThatDropsTheAdInItsCallbackIsSafe) {
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    FullScreenContentCallbacks c;
    // The ad is captured by reference and released while its own notification is running, so the
    // sandbox has to hold it until the callback returns. Destroy() comes before the reset because
    // it is the call that ends the notifications.
    c.onAdShowedFullScreenContent = [this, &ad] {
        events.push_back("showed");
        ad->Destroy();
        ad.reset();  // the last hold the game had
    };
    c.onAdImpression = [this] { events.push_back("impression"); };
    c.onAdDismissedFullScreenContent = [this] { events.push_back("dismissed"); };
    ad->SetCallbacks(c);
    ad->Show(RecordReward());
    engine.Advance(5.0f);
    // The impression normally follows right after "showed", and the 5 s cover the whole view.
    // Their absence shows that destruction also stops what was already due.
    EXPECT_EQ(events, Events{"showed"}) << "a destroyed ad sends nothing more";
    // The sandbox must also give up the screen, or the next ad would be refused because another
    // one is showing.
    EXPECT_FALSE(sdk->IsShowingFullScreenAd());
}

}  // namespace
}  // namespace admobtest
