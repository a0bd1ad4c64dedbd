/*
 * Covers full-screen MAX ads from show to close: the order of notifications, the values they
 * carry, refused shows and handlers that change the SDK while it is sending. The order cases are
 * shared, and MaxOrderFixture translates them into MAX's units, formats and event names. The other
 * tests load an ad, show it, step the simulated clock and compare the fixture's recorded events.
 * Since that list also holds what the setup sent, tests that compare it clear it before the show
 * in question.
 */
#include "MaxFixture.h"

#include "support/CallbackOrderTest.h"

namespace maxtest {
namespace {

using adsandboxtest::FullScreenKind;
using adsandboxtest::Notice;

// The fixture as the shared order cases drive it: one test unit per kind.
class MaxOrderFixture : public MaxFixture {
protected:
    // PerKind takes its values in the order interstitial, rewarded, app open. FormatOf below must
    // keep the same order, or a unit would be asked for in the wrong format.
    static std::string UnitId(FullScreenKind kind) {
        return adsandboxtest::PerKind(kind, INTERSTITIAL, REWARDED, APP_OPEN);
    }
    static MaxAdFormat FormatOf(FullScreenKind kind) {
        return adsandboxtest::PerKind(kind, MaxAdFormat::Interstitial, MaxAdFormat::Rewarded,
                                      MaxAdFormat::AppOpen);
    }
    // The notices in MAX's event names.
    static Events Names(Notice notice) {
        // Has no default, so a compiler can warn when a new Notice is not translated. The return
        // after the switch covers values outside the enum.
        switch (notice) {
            case Notice::Shown:
                return {"displayed"};
            case Notice::Clicked:
                return {"clicked"};
            case Notice::Reward:
                return {"reward"};
            case Notice::Dismissed:
                return {"hidden"};
            case Notice::Paid:
                return {"revenue"};
        }
        return {};
    }

    // Gives the shared cases the unit's common settings through a base-class reference, so they
    // need not know MAX's own type.
    adsandboxtest::UnitSettings& UnitOf(FullScreenKind kind) { return Unit(UnitId(kind)); }
    bool LoadFullScreen(FullScreenKind kind) { return Load(FormatOf(kind), UnitId(kind)); }
    void ShowFullScreen(FullScreenKind kind) { sdk->ShowAd(FormatOf(kind), UnitId(kind), "home"); }
    bool IsReady(FullScreenKind kind) { return sdk->IsAdReady(FormatOf(kind), UnitId(kind)); }
    bool IsShowing() { return sdk->IsShowingFullScreenAd(); }
};

// Gives TEST_P a class name of its own; the checking itself is CheckOrder, inherited from the
// shared template.
class CallbackOrder : public adsandboxtest::CallbackOrderTest<MaxOrderFixture> {};

TEST_P(CallbackOrder, FollowsTheNetworkAndTheSwitches) {
    CheckOrder();
}

INSTANTIATE_TEST_SUITE_P(Max, CallbackOrder, ::testing::ValuesIn(adsandboxtest::OrderCases()),
                         adsandboxtest::CaseName);

TEST_F(MaxFixture, RevenueAndRewardCarryTheUnitsValues) {
    ASSERT_TRUE(Load(MaxAdFormat::Rewarded, REWARDED));
    sdk->ShowRewardedAd(REWARDED, "chest");
    // Long enough for the whole 4 s view, so both the reward and the revenue have been sent.
    engine.Advance(4.5f);
    EXPECT_EQ(lastReward.label, "gems");
    EXPECT_EQ(lastReward.amount, 5);
    EXPECT_EQ(lastInfo.adUnitIdentifier, REWARDED);
    // The placement handed to ShowRewardedAd has to come back in the notification.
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

// The switch brings the sandbox into the refusing state, then one common show is made and its
// answer compared. A new Refusal needs a case in the switch and a row in the table.
TEST_P(RefusedShow, FailsToDisplayWithTheNetworksCode) {
    const RefusedCase& c = GetParam();
    // The unit of the final show. Only the UnknownUnit case replaces it.
    std::string unit = INTERSTITIAL;
    switch (c.refusal) {
        case Refusal::NeverLoaded:
            break;
        case Refusal::UsedUp:
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            sdk->ShowInterstitial(INTERSTITIAL);
            // Lets the ad run to its end. It is not loaded again, so the final show finds nothing
            // ready.
            engine.Advance(4.5f);
            break;
        case Refusal::SameAdShowing:
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            // No long step here: the ad must still be up at the final show, and the 0.1 s below is
            // far less than its 4 s.
            sdk->ShowInterstitial(INTERSTITIAL);
            break;
        case Refusal::OtherAdShowing:
            ASSERT_TRUE(Load(MaxAdFormat::Rewarded, REWARDED));
            // The interstitial is loaded as well, so the refusal can come only from the occupied
            // screen and not from a missing ad.
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            sdk->ShowRewardedAd(REWARDED);
            break;
        case Refusal::NotReadySwitch:
            ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
            // Set after a successful load, which leaves the switch as the sole reason for the
            // refusal.
            Unit(INTERSTITIAL).showNotReady = true;
            break;
        case Refusal::UnknownUnit:
            unit = "nothing";
            break;
    }
    // Lets the setup's notifications go out, so that clearing the list removes them and they
    // cannot mix with the refused show's answer.
    engine.Advance(0.1f);
    events.clear();
    sdk->ShowInterstitial(unit);
    engine.Advance(0.1f);
    // Compares the whole list, so the refusal must send exactly one event and the ad already
    // showing must stay silent.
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
    // Hands closing over to the test, as a window with a close button would do it.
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
    // Closed after 1 s of 4, too early for the reward. The revenue still counts, because the ad
    // was displayed.
    sdk->Close();
    engine.Advance(0.1f);
    EXPECT_EQ(events, (Events{"displayed", "hidden", "revenue"}));
    EXPECT_FALSE(sdk->Showing());
}

TEST_F(MaxFixture, HandlersMayRemoveThemselvesAndDropTheSdkMidNotification) {
    ASSERT_TRUE(Load(MaxAdFormat::Interstitial, INTERSTITIAL));
    events.clear();
    // Refers into the SDK object, so it must not be used once the SDK has been released.
    FullScreenAdEvents& e = sdk->interstitialEvents();
    int selfRemoving = 0;
    int added = 0;
    // Declared ahead of Add because the handler reads it by reference, at a time when Add has
    // already returned the id.
    int id = 0;
    id = e.OnAdDisplayed.Add([&](const std::string&, const MaxAdInfo&) {
        ++selfRemoving;
        // The handler goes on using its captures after removing itself, so the event list has to
        // keep a running handler alive until it returns.
        e.OnAdDisplayed.Remove(id);
        // The list also grows during its own send. With a single show there is no second send, so
        // the new handler must stay at 0 calls.
        e.OnAdDisplayed.Add([&](const std::string&, const MaxAdInfo&) { ++added; });
    });
    e.OnAdHidden.Add([&](const std::string&, const MaxAdInfo&) {
        // The game lets go of the SDK while it is still sending.
        AppLovin::Install(nullptr);
        // Releases the fixture's pointer after the installed one. The sending code is still on the
        // stack at this point and has to survive it.
        sdk.reset();
    });
    AppLovin::Sdk().ShowInterstitial(INTERSTITIAL);
    engine.Advance(4.5f);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 0) << "a handler added during a send hears the next one";
    // A full run would end with "revenue" after "hidden"; its absence shows that sending stopped
    // when the SDK was let go.
    EXPECT_EQ(events, (Events{"displayed", "hidden"})) << "a dropped SDK sends nothing more";
}

}  // namespace
}  // namespace maxtest
