#include "AdMobFixture.h"

#include "admob/FullScreenAd.h"

namespace admobtest {
namespace {

// The notifications of one full-screen ad shown at time 0 with a 4 s view
// time: what has arrived at 2.2 s, and at 4.5 s (and still 30 s later).
struct OrderCase {
    const char* name;
    AdFormat format;
    const std::string* unit;
    void (*tweak)(AdMobUnitSettings&);
    Events atHalf;
    Events atEnd;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

void Plain(AdMobUnitSettings&) {}

const OrderCase ORDER_CASES[] = {
    {"interstitial",
     AdFormat::Interstitial,
     &INTERSTITIAL,
     Plain,
     {"showed", "impression"},
     {"showed", "impression", "dismissed", "paid"}},
    {"interstitial_paid_first",
     AdFormat::Interstitial,
     &INTERSTITIAL,
     [](AdMobUnitSettings& u) { u.paidBeforeDismiss = true; },
     {"showed", "impression", "paid"},
     {"showed", "impression", "paid", "dismissed"}},
    {"interstitial_clicked",
     AdFormat::Interstitial,
     &INTERSTITIAL,
     [](AdMobUnitSettings& u) { u.click = true; },
     {"showed", "impression", "clicked"},
     {"showed", "impression", "clicked", "dismissed", "paid"}},
    {"interstitial_backgrounded",
     AdFormat::Interstitial,
     &INTERSTITIAL,
     [](AdMobUnitSettings& u) { u.backgroundMidAd = true; },
     {"showed", "impression", "dismissed", "paid"},
     {"showed", "impression", "dismissed", "paid"}},
    {"rewarded",
     AdFormat::Rewarded,
     &REWARDED,
     Plain,
     {"showed", "impression"},
     {"showed", "impression", "reward", "dismissed", "paid"}},
    {"rewarded_paid_first",
     AdFormat::Rewarded,
     &REWARDED,
     [](AdMobUnitSettings& u) { u.paidBeforeDismiss = true; },
     {"showed", "impression", "paid"},
     {"showed", "impression", "paid", "reward", "dismissed"}},
    {"rewarded_reward_after_dismiss",
     AdFormat::Rewarded,
     &REWARDED,
     [](AdMobUnitSettings& u) { u.rewardAfterDismiss = true; },
     {"showed", "impression"},
     {"showed", "impression", "dismissed", "reward", "paid"}},
    {"rewarded_reward_never",
     AdFormat::Rewarded,
     &REWARDED,
     [](AdMobUnitSettings& u) { u.rewardNever = true; },
     {"showed", "impression"},
     {"showed", "impression", "dismissed", "paid"}},
    {"rewarded_closed_early",
     AdFormat::Rewarded,
     &REWARDED,
     [](AdMobUnitSettings& u) { u.rewardedOutcome = "closed_early"; },
     {"showed", "impression", "dismissed", "paid"},
     {"showed", "impression", "dismissed", "paid"}},
    {"rewarded_backgrounded",
     AdFormat::Rewarded,
     &REWARDED,
     [](AdMobUnitSettings& u) { u.backgroundMidAd = true; },
     {"showed", "impression", "dismissed", "paid"},
     {"showed", "impression", "dismissed", "paid"}},
    {"rewarded_dismiss_never",
     AdFormat::Rewarded,
     &REWARDED,
     [](AdMobUnitSettings& u) { u.dismissNever = true; },
     {"showed", "impression"},
     {"showed", "impression", "reward", "paid"}},
    {"app_open",
     AdFormat::AppOpen,
     &APP_OPEN,
     Plain,
     {"showed", "impression"},
     {"showed", "impression", "dismissed", "paid"}},
    {"app_open_paid_first",
     AdFormat::AppOpen,
     &APP_OPEN,
     [](AdMobUnitSettings& u) { u.paidBeforeDismiss = true; },
     {"showed", "impression", "paid"},
     {"showed", "impression", "paid", "dismissed"}},
};

class CallbackOrder : public AdMobFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CallbackOrder, FollowsTheNetworkAndTheSwitches) {
    const OrderCase& c = GetParam();
    c.tweak(Unit(*c.unit));
    auto ad = Load(c.format, *c.unit);
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show(RecordReward());
    EXPECT_TRUE(events.empty()) << "notifications wait for a frame boundary";
    engine.Advance(2.2f);
    EXPECT_EQ(events, c.atHalf);
    engine.Advance(2.3f);
    EXPECT_EQ(events, c.atEnd);
    engine.Advance(30.0f);
    EXPECT_EQ(events, c.atEnd) << "nothing arrives late";
    EXPECT_FALSE(sdk->IsShowingFullScreenAd())
        << "the ad is off the screen even when its dismiss is lost";
}

INSTANTIATE_TEST_SUITE_P(AdMob, CallbackOrder, ::testing::ValuesIn(ORDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobFixture, RewardAndPaidEventCarryTheUnitsValues) {
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->responseInfo().loadedAdSourceName, "AdMob Network");
    Listen(*ad);
    ad->Show(RecordReward());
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
    std::shared_ptr<FullScreenAd> other;
    switch (c.refusal) {
        case Refusal::ShownAlready:
            ad->Show();
            engine.Advance(4.5f);
            break;
        case Refusal::NotReady:
            Unit(INTERSTITIAL).showNotReady = true;
            break;
        case Refusal::AnotherAdShowing:
            other = Load(AdFormat::Rewarded, REWARDED);
            ASSERT_TRUE(other);
            other->Show();
            break;
    }
    EXPECT_EQ(ad->CanShowAd(), c.canShowBefore);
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
    ad->Show();
    engine.Advance(4.5f);
    EXPECT_EQ(events, (Events{"showed", "impression", "failed:1", "dismissed", "paid"}));
}

TEST_F(AdMobFixture, ShowWhileTheAppIsInTheBackgroundFails) {
    auto ad = Load(AdFormat::AppOpen, APP_OPEN);
    ASSERT_TRUE(ad);
    Listen(*ad);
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
    engine.clock().SetUtcMillis(engine.clock().UtcMillis() +
                                static_cast<std::int64_t>(c.ageSeconds * 1000.0));
    EXPECT_EQ(ad->CanShowAd(), c.ready);
    Listen(*ad);
    ad->Show();
    engine.Advance(0.1f);
    if (c.ready) {
        EXPECT_EQ(events, (Events{"showed", "impression"}));
    } else {
        EXPECT_EQ(events, Events{"failed:2"});
    }
}

INSTANTIATE_TEST_SUITE_P(AdMob, AppOpenExpiry,
                         ::testing::Values(ExpiryCase{4 * 3600.0f, 4 * 3600.0 - 60.0, true},
                                           ExpiryCase{4 * 3600.0f, 4 * 3600.0, false},
                                           ExpiryCase{10.0f, 9.0, true},
                                           ExpiryCase{10.0f, 11.0, false}));

TEST_F(AdMobFixture, OnlyAppOpenAdsExpire) {
    auto ad = Load(AdFormat::Interstitial, INTERSTITIAL);
    ASSERT_TRUE(ad);
    engine.clock().SetUtcMillis(engine.clock().UtcMillis() + 24LL * 3600 * 1000);
    EXPECT_TRUE(ad->CanShowAd());
}

TEST_F(AdMobFixture, ListenerThatDropsTheAdInItsCallbackIsSafe) {
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    FullScreenContentCallbacks c;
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
    EXPECT_EQ(events, Events{"showed"}) << "a destroyed ad sends nothing more";
    EXPECT_FALSE(sdk->IsShowingFullScreenAd());
}

}  // namespace
}  // namespace admobtest
