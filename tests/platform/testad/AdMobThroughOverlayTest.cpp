// The real AdMob sandbox drawn by the overlay, as a window runs it: the ad
// waits for the close button, and a rewarded ad pays only when watched out.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "admob/AdMob.h"
#include "admob/FullScreenAd.h"
#include "admob/SandboxAdMob.h"
#include "device/Device.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "testad/TestAdOverlay.h"
#include "ui/UiAutomation.h"

namespace {

using namespace engine;
using namespace engine::admob;

const std::string REWARDED = "test/rewarded";

// The ad takes 0.5 s to load and must be watched for 4 s; the times used in the tests are chosen
// around these two numbers.
AdMobSandboxSettings OneRewardedUnit() {
    AdMobSandboxSettings settings;
    AdMobUnitSettings unit;
    unit.id = REWARDED;
    unit.format = "rewarded";
    unit.latencySeconds = 0.5f;
    unit.viewSeconds = 4.0f;
    settings.units.push_back(unit);
    return settings;
}

struct CloseCase {
    float closeAfter;
    bool rewarded;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// CloseCase.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << "closed after " << c.closeAfter << " s";
}

class AdMobThroughOverlay : public ::testing::TestWithParam<CloseCase> {
protected:
    // The sandbox has to exist before the overlay, which is handed the pointer to it.
    AdMobThroughOverlay() {
        engine.scenes().Register(0, "empty", [] {});
        engine.Boot(0);
        Device::SetInternetReachable(true);
        sdk = AdMob::InstallSandbox(OneRewardedUnit());
        // With self-closing off, a watched ad stays up after its 4 s, so the 5 s case still finds
        // a button to tap.
        sdk->SetSelfClosing(false);
        TestAdOverlay::Install({sdk});
    }

    Engine engine;
    std::shared_ptr<SandboxAdMob> sdk;
};

TEST_P(AdMobThroughOverlay, CloseButtonEndsTheAdAndRewardsOnlyAWatchedOne) {
    std::shared_ptr<FullScreenAd> ad;
    sdk->LoadFullScreenAd(AdFormat::Rewarded, REWARDED, {},
                          [&ad](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError>) {
                              ad = std::move(loaded);
                          });
    // 0.7 s is past the 0.5 s latency, so the load callback has run and filled in ad.
    engine.Advance(0.7f);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&rewards](const Reward&) { ++rewards; });
    engine.Advance(GetParam().closeAfter);

    GameObject* close = UiAutomation::FindByName(engine, TestAdOverlay::CLOSE_BUTTON);
    ASSERT_TRUE(close && close->activeInHierarchy()) << "the ad waits for its close button";
    ASSERT_TRUE(UiAutomation::Tap(*close));
    engine.Advance(0.2f);
    EXPECT_FALSE(sdk->Showing());
    // The pointer found before the tap is used again, so closing must hide the button, not destroy
    // it.
    EXPECT_FALSE(close->activeInHierarchy());
    EXPECT_EQ(rewards, GetParam().rewarded ? 1 : 0);
}

// Closing after 1 s falls short of the 4 s view and pays nothing; closing after 5 s is past it and
// pays once.
INSTANTIATE_TEST_SUITE_P(Rewarded, AdMobThroughOverlay,
                         ::testing::Values(CloseCase{1.0f, false}, CloseCase{5.0f, true}));

}  // namespace
