#include "MaxFixture.h"

namespace maxtest {
namespace {

// The notifications of one full-screen ad shown at time 0 with a 4 s view
// time: what has arrived at 2.2 s, and at 4.5 s (and still 30 s later).
struct OrderCase {
    const char* name;
    MaxAdFormat format;
    const std::string* unit;
    void (*tweak)(MaxUnitSettings&);
    Events atHalf;
    Events atEnd;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

void Plain(MaxUnitSettings&) {}

const OrderCase ORDER_CASES[] = {
    {"interstitial",
     MaxAdFormat::Interstitial,
     &INTERSTITIAL,
     Plain,
     {"displayed"},
     {"displayed", "hidden", "revenue"}},
    {"interstitial_paid_first",
     MaxAdFormat::Interstitial,
     &INTERSTITIAL,
     [](MaxUnitSettings& u) { u.paidBeforeDismiss = true; },
     {"displayed", "revenue"},
     {"displayed", "revenue", "hidden"}},
    {"interstitial_clicked",
     MaxAdFormat::Interstitial,
     &INTERSTITIAL,
     [](MaxUnitSettings& u) { u.click = true; },
     {"displayed", "clicked"},
     {"displayed", "clicked", "hidden", "revenue"}},
    {"interstitial_backgrounded",
     MaxAdFormat::Interstitial,
     &INTERSTITIAL,
     [](MaxUnitSettings& u) { u.backgroundMidAd = true; },
     {"displayed", "hidden", "revenue"},
     {"displayed", "hidden", "revenue"}},
    {"rewarded",
     MaxAdFormat::Rewarded,
     &REWARDED,
     Plain,
     {"displayed"},
     {"displayed", "reward", "hidden", "revenue"}},
    {"rewarded_paid_first",
     MaxAdFormat::Rewarded,
     &REWARDED,
     [](MaxUnitSettings& u) { u.paidBeforeDismiss = true; },
     {"displayed", "revenue"},
     {"displayed", "revenue", "reward", "hidden"}},
    {"rewarded_reward_after_hidden",
     MaxAdFormat::Rewarded,
     &REWARDED,
     [](MaxUnitSettings& u) { u.rewardAfterDismiss = true; },
     {"displayed"},
     {"displayed", "hidden", "reward", "revenue"}},
    {"rewarded_reward_never",
     MaxAdFormat::Rewarded,
     &REWARDED,
     [](MaxUnitSettings& u) { u.rewardNever = true; },
     {"displayed"},
     {"displayed", "hidden", "revenue"}},
    {"rewarded_closed_early",
     MaxAdFormat::Rewarded,
     &REWARDED,
     [](MaxUnitSettings& u) { u.rewardedOutcome = "closed_early"; },
     {"displayed", "hidden", "revenue"},
     {"displayed", "hidden", "revenue"}},
    {"rewarded_backgrounded",
     MaxAdFormat::Rewarded,
     &REWARDED,
     [](MaxUnitSettings& u) { u.backgroundMidAd = true; },
     {"displayed", "hidden", "revenue"},
     {"displayed", "hidden", "revenue"}},
    {"rewarded_hidden_never",
     MaxAdFormat::Rewarded,
     &REWARDED,
     [](MaxUnitSettings& u) { u.dismissNever = true; },
     {"displayed"},
     {"displayed", "reward", "revenue"}},
    {"app_open",
     MaxAdFormat::AppOpen,
     &APP_OPEN,
     Plain,
     {"displayed"},
     {"displayed", "hidden", "revenue"}},
    {"app_open_paid_first",
     MaxAdFormat::AppOpen,
     &APP_OPEN,
     [](MaxUnitSettings& u) { u.paidBeforeDismiss = true; },
     {"displayed", "revenue"},
     {"displayed", "revenue", "hidden"}},
};

class CallbackOrder : public MaxFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CallbackOrder, FollowsTheNetworkAndTheSwitches) {
    const OrderCase& c = GetParam();
    c.tweak(Unit(*c.unit));
    ASSERT_TRUE(Load(c.format, *c.unit));
    events.clear();
    sdk->ShowAd(c.format, *c.unit, "home");
    EXPECT_TRUE(events.empty()) << "notifications wait for a frame boundary";
    engine.Advance(2.2f);
    EXPECT_EQ(events, c.atHalf);
    engine.Advance(2.3f);
    EXPECT_EQ(events, c.atEnd);
    engine.Advance(30.0f);
    EXPECT_EQ(events, c.atEnd) << "nothing arrives late";
    EXPECT_FALSE(sdk->IsShowingFullScreenAd())
        << "the ad is off the screen even when OnAdHidden is lost";
    EXPECT_FALSE(sdk->IsAdReady(c.format, *c.unit)) << "a shown ad is used up";
}

INSTANTIATE_TEST_SUITE_P(Max, CallbackOrder, ::testing::ValuesIn(ORDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxFixture, RevenueAndRewardCarryTheUnitsValues) {
    ASSERT_TRUE(Load(MaxAdFormat::Rewarded, REWARDED));
    sdk->ShowRewardedAd(REWARDED, "chest");
    engine.Advance(4.5f);
    EXPECT_EQ(lastReward.label, "gems");
    EXPECT_EQ(lastReward.amount, 5);
    EXPECT_EQ(lastInfo.adUnitIdentifier, REWARDED);
    EXPECT_EQ(lastInfo.placement, "chest");
    EXPECT_EQ(lastInfo.networkName, "SandboxNetwork");
    EXPECT_DOUBLE_EQ(lastInfo.revenue, 0.025);
    EXPECT_EQ(lastInfo.revenuePrecision, "exact");
}

// Shows the sandbox refuses, each with the network's code.
enum class Refusal {
    NeverLoaded,
    UsedUp,
    SameAdShowing,
    OtherAdShowing,
    NotReadySwitch,
    UnknownUnit
};

struct RefusedCase {
    const char* name;
    Refusal refusal;
    int code;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedShow : public MaxFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedShow, FailsToDisplayWithTheNetworksCode) {
    const RefusedCase& c = GetParam();
    std::string unit = INTERSTITIAL;
    switch (c.refusal) {
        case Refusal::NeverLoaded:
            break;
        case Refusal::UsedUp:
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            sdk->ShowInterstitial(INTERSTITIAL);
            engine.Advance(4.5f);
            break;
        case Refusal::SameAdShowing:
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            sdk->ShowInterstitial(INTERSTITIAL);
            break;
        case Refusal::OtherAdShowing:
            ASSERT_TRUE(Load(MaxAdFormat::Rewarded, REWARDED));
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            sdk->ShowRewardedAd(REWARDED);
            break;
        case Refusal::NotReadySwitch:
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            Unit(INTERSTITIAL).showNotReady = true;
            break;
        case Refusal::UnknownUnit:
            unit = "nothing";
            break;
    }
    engine.Advance(0.1f);
    events.clear();
    sdk->ShowInterstitial(unit);
    engine.Advance(0.1f);
    EXPECT_EQ(events, Events{"display_failed:" + std::to_string(c.code)});
}

INSTANTIATE_TEST_SUITE_P(Max, RefusedShow,
                         ::testing::Values(RefusedCase{"never_loaded", Refusal::NeverLoaded,
                                                       MaxErrorCode::FULLSCREEN_AD_NOT_READY},
                                           RefusedCase{"used_up", Refusal::UsedUp,
                                                       MaxErrorCode::FULLSCREEN_AD_NOT_READY},
                                           RefusedCase{"same_ad_showing", Refusal::SameAdShowing,
                                                       MaxErrorCode::FULLSCREEN_AD_ALREADY_SHOWING},
                                           RefusedCase{"other_ad_showing", Refusal::OtherAdShowing,
                                                       MaxErrorCode::FULLSCREEN_AD_ALREADY_SHOWING},
                                           RefusedCase{"not_ready_switch", Refusal::NotReadySwitch,
                                                       MaxErrorCode::FULLSCREEN_AD_NOT_READY},
                                           RefusedCase{"unknown_unit", Refusal::UnknownUnit,
                                                       MaxErrorCode::FULLSCREEN_AD_NOT_READY}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxFixture, ScreenShowsTheAdAndItsCloseButtonEndsItWithoutReward) {
    sdk->SetSelfClosing(false);
    ASSERT_TRUE(Load(MaxAdFormat::Rewarded, REWARDED));
    events.clear();
    sdk->ShowRewardedAd(REWARDED, "spin");
    engine.Advance(1.0f);
    auto view = sdk->Showing();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->network, "AppLovin");
    EXPECT_EQ(view->kind, "rewarded");
    EXPECT_EQ(view->placement, "spin");
    EXPECT_NEAR(view->secondsLeft, 3.0f, 0.05f);
    sdk->Close();
    engine.Advance(0.1f);
    EXPECT_EQ(events, (Events{"displayed", "hidden", "revenue"}));
    EXPECT_FALSE(sdk->Showing());
}

TEST_F(MaxFixture, HandlersMayRemoveThemselvesAndDropTheSdkMidNotification) {
    ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
    events.clear();
    FullScreenAdEvents& e = sdk->interstitialEvents();
    int selfRemoving = 0;
    int added = 0;
    int id = 0;
    id = e.OnAdDisplayed.Add([&](const std::string&, const MaxAdInfo&) {
        ++selfRemoving;
        e.OnAdDisplayed.Remove(id);
        e.OnAdDisplayed.Add([&](const std::string&, const MaxAdInfo&) { ++added; });
    });
    e.OnAdHidden.Add([&](const std::string&, const MaxAdInfo&) {
        // The game lets go of the SDK while it is still sending.
        AppLovin::Install(nullptr);
        sdk.reset();
    });
    AppLovin::Sdk().ShowInterstitial(INTERSTITIAL);
    engine.Advance(4.5f);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 0) << "a handler added during a send hears the next one";
    EXPECT_EQ(events, (Events{"displayed", "hidden"})) << "a dropped SDK sends nothing more";
}

}  // namespace
}  // namespace maxtest
