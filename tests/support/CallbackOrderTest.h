// CallbackOrderTest: the order in which a shown full-screen ad's notices
// arrive, one table of cases for both sandbox networks. The cases speak of
// the shared notices (shown, clicked, reward, dismissed, paid); each
// network's fixture says what they are called in its own callbacks. A
// network's test program runs the table over its fixture:
//
//     class CallbackOrder : public adsandboxtest::CallbackOrderTest<AdMobOrderFixture> {};
//     TEST_P(CallbackOrder, FollowsTheNetworkAndTheSwitches) { CheckOrder(); }
//     INSTANTIATE_TEST_SUITE_P(AdMob, CallbackOrder, ::testing::ValuesIn(OrderCases()), CaseName);
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adsandbox/SandboxSettings.h"
#include "adsandbox/TestAdShow.h"
#include "support/AdSandboxFixture.h"

namespace adsandboxtest {

using Notice = engine::adsandbox::TestAdShow::Notice;
using UnitSettings = engine::adsandbox::UnitSettings;

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

// The one of three values that goes with `kind`.
template <class T>
T PerKind(FullScreenKind kind, T interstitial, T rewarded, T appOpen) {
    switch (kind) {
        case FullScreenKind::Rewarded:
            return rewarded;
        case FullScreenKind::AppOpen:
            return appOpen;
        case FullScreenKind::Interstitial:
            break;
    }
    return interstitial;
}

// One ad of that kind shown at time 0 with a 4 s view time: the notices
// that have arrived at 2.2 s, and at 4.5 s (and still 30 s later).
struct OrderCase {
    const char* name;
    FullScreenKind kind;
    void (*tweak)(UnitSettings&);
    std::vector<Notice> atHalf;
    std::vector<Notice> atEnd;
};

inline void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<OrderCase>& info) {
    return info.param.name;
}

inline void Plain(UnitSettings&) {}

inline std::vector<OrderCase> OrderCases() {
    using enum Notice;
    return {
        {"interstitial", FullScreenKind::Interstitial, Plain, {Shown}, {Shown, Dismissed, Paid}},
        {"interstitial_paid_first",
         FullScreenKind::Interstitial,
         [](UnitSettings& u) { u.paidBeforeDismiss = true; },
         {Shown, Paid},
         {Shown, Paid, Dismissed}},
        {"interstitial_clicked",
         FullScreenKind::Interstitial,
         [](UnitSettings& u) { u.click = true; },
         {Shown, Clicked},
         {Shown, Clicked, Dismissed, Paid}},
        {"interstitial_backgrounded",
         FullScreenKind::Interstitial,
         [](UnitSettings& u) { u.backgroundMidAd = true; },
         {Shown, Dismissed, Paid},
         {Shown, Dismissed, Paid}},
        {"rewarded", FullScreenKind::Rewarded, Plain, {Shown}, {Shown, Reward, Dismissed, Paid}},
        {"rewarded_paid_first",
         FullScreenKind::Rewarded,
         [](UnitSettings& u) { u.paidBeforeDismiss = true; },
         {Shown, Paid},
         {Shown, Paid, Reward, Dismissed}},
        {"rewarded_reward_after_dismiss",
         FullScreenKind::Rewarded,
         [](UnitSettings& u) { u.rewardAfterDismiss = true; },
         {Shown},
         {Shown, Dismissed, Reward, Paid}},
        {"rewarded_reward_never",
         FullScreenKind::Rewarded,
         [](UnitSettings& u) { u.rewardNever = true; },
         {Shown},
         {Shown, Dismissed, Paid}},
        {"rewarded_closed_early",
         FullScreenKind::Rewarded,
         [](UnitSettings& u) { u.rewardedOutcome = "closed_early"; },
         {Shown, Dismissed, Paid},
         {Shown, Dismissed, Paid}},
        {"rewarded_backgrounded",
         FullScreenKind::Rewarded,
         [](UnitSettings& u) { u.backgroundMidAd = true; },
         {Shown, Dismissed, Paid},
         {Shown, Dismissed, Paid}},
        {"rewarded_dismiss_never",
         FullScreenKind::Rewarded,
         [](UnitSettings& u) { u.dismissNever = true; },
         {Shown},
         {Shown, Reward, Paid}},
        {"app_open", FullScreenKind::AppOpen, Plain, {Shown}, {Shown, Dismissed, Paid}},
        {"app_open_paid_first",
         FullScreenKind::AppOpen,
         [](UnitSettings& u) { u.paidBeforeDismiss = true; },
         {Shown, Paid},
         {Shown, Paid, Dismissed}},
    };
}

// Network: the network's fixture (an AdSandboxFixture) with
//   UnitSettings& UnitOf(FullScreenKind)  the test unit of that kind
//   bool LoadFullScreen(FullScreenKind)   loads it and waits out the latency
//   void ShowFullScreen(FullScreenKind)   shows what was loaded, listening
//   bool IsReady(FullScreenKind), bool IsShowing()
//   static Events Names(Notice)           the notice in the network's names
template <class Network>
class CallbackOrderTest : public Network, public ::testing::WithParamInterface<OrderCase> {
protected:
    static Events Named(const std::vector<Notice>& notices) {
        Events names;
        for (Notice notice : notices) {
            for (auto& name : Network::Names(notice)) names.push_back(name);
        }
        return names;
    }

    void CheckOrder() {
        const OrderCase& c = this->GetParam();
        c.tweak(this->UnitOf(c.kind));
        ASSERT_TRUE(this->LoadFullScreen(c.kind));
        this->events.clear();
        this->ShowFullScreen(c.kind);
        EXPECT_TRUE(this->events.empty()) << "notifications wait for a frame boundary";
        this->engine.Advance(2.2f);
        EXPECT_EQ(this->events, Named(c.atHalf));
        this->engine.Advance(2.3f);
        EXPECT_EQ(this->events, Named(c.atEnd));
        this->engine.Advance(30.0f);
        EXPECT_EQ(this->events, Named(c.atEnd)) << "nothing arrives late";
        EXPECT_FALSE(this->IsShowing()) << "the ad is off the screen even when its dismiss is lost";
        EXPECT_FALSE(this->IsReady(c.kind)) << "a shown ad is used up";
    }
};

}  // namespace adsandboxtest
