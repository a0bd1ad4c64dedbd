/*
 * Checks what the sandbox tells a window to draw: Showing() describes the full-screen ad and
 * ShownAdViews() lists the banner boxes. Both are read between steps of the simulated clock, so a
 * test moves time on, compares the picture, then changes something and compares again. The
 * close-button suite turns self-closing off and plays the window's part by calling Close() itself.
 */
#include "AdMobFixture.h"

#include <ostream>
#include <vector>

namespace engine {

// Kept in the engine namespace because googletest finds PrintTo through the namespace of the
// argument's type.
void PrintTo(const TestAdViewBox& box, std::ostream* os) {
    *os << box.network << " " << box.kind << " " << box.unitId << " at "
        << static_cast<int>(box.place) << " " << box.width << "x" << box.height
        << (box.fullWidth ? " full width" : "");
}

}  // namespace engine

namespace admobtest {
namespace {

TEST_F(AdMobFixture, ScreenDescribesTheAdOnShowAndItsTimeLeft) {
    EXPECT_FALSE(sdk->Showing());
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    ad->Show(RecordReward());
    engine.Advance(1.0f);
    auto view = sdk->Showing();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->network, "AdMob");
    EXPECT_EQ(view->kind, "rewarded");
    EXPECT_EQ(view->unitId, REWARDED);
    EXPECT_EQ(view->label, "Test Ad");
    EXPECT_TRUE(view->rewarded);
    // The test ad runs for 4 s, so 3 s remain after 1 s. The tolerance allows for the clock moving
    // in frames.
    EXPECT_NEAR(view->secondsLeft, 3.0f, 0.05f);
    // Brings the total to 4.5 s, past the end of the ad, which then closes by itself.
    engine.Advance(3.5f);
    EXPECT_FALSE(sdk->Showing());
}

// A window draws the ad and closes it from its button: the reward is
// granted only when the ad was watched to the end.
struct CloseCase {
    // Seconds from Show to Close. With a 4 s ad, 1 s closes it early and 10 s long after its end.
    float closeAfter;
    Events expected;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << "closed after " << c.closeAfter << " s";
}

class CloseButton : public AdMobFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButton, RewardsOnlyAWatchedAd) {
    // Without this the ad would close itself after 4 s, and the 10 s case would find nothing left
    // to close.
    sdk->SetSelfClosing(false);
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show(RecordReward());
    engine.Advance(GetParam().closeAfter);
    ASSERT_TRUE(sdk->Showing()) << "a windowed ad waits for its close button";
    sdk->Close();
    // A short step after Close() lets the resulting notifications go out before they are compared.
    engine.Advance(0.1f);
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_FALSE(sdk->Showing());
}

INSTANTIATE_TEST_SUITE_P(
    AdMob, CloseButton,
    ::testing::Values(CloseCase{1.0f, {"showed", "impression", "dismissed", "paid"}},
                      CloseCase{10.0f, {"showed", "impression", "reward", "dismissed", "paid"}}));

// The window draws only the banners that have an ad and are not hidden.
TEST_F(AdMobFixture, ScreenListsLoadedVisibleBannersOnly) {
    using Boxes = std::vector<TestAdViewBox>;
    auto top = sdk->CreateBannerView(BANNER, AdSize::Adaptive(360), AdPosition::Top);
    auto smart = sdk->CreateBannerView(BANNER, AdSize::SmartBanner(), AdPosition::Bottom);
    top->LoadAd(AdRequest{{{"collapsible", "top"}}});
    // Hidden before its ad has loaded: the load still completes, but the box must stay off the
    // list until Show().
    smart->Hide();
    smart->LoadAd({});
    engine.Advance(0.5f);
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{}) << "not loaded yet";

    // Brings the total to 1.2 s, when both banners have their ads.
    engine.Advance(0.7f);
    // The adaptive size of width 360 comes out 56 high, and the request's "collapsible" extra
    // changes the kind.
    const TestAdViewBox collapsible{
        "AdMob", "collapsible_banner", BANNER, TestAdViewPlace::TopCenter, 360, 56, false};
    // A smart banner reports 320x50 together with the full-width flag, so the window has to look
    // at the flag and not at the width alone.
    TestAdViewBox fullWidth{"AdMob", "banner", BANNER, TestAdViewPlace::BottomCenter, 320, 50};
    fullWidth.fullWidth = true;
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{collapsible}) << "the hidden one is left out";

    smart->Show();
    EXPECT_EQ(sdk->ShownAdViews(), (Boxes{collapsible, fullWidth}));

    // A reload in flight leaves the collapsible ad on screen as it was.
    top->LoadAd({});
    top->Hide();
    smart->Destroy();
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{});
    top->Show();
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{collapsible});
    // The reload went on while the banner was hidden and shown again, and is answered here.
    engine.Advance(1.2f);
    TestAdViewBox plain = collapsible;
    plain.kind = "banner";
    EXPECT_EQ(sdk->ShownAdViews(), Boxes{plain}) << "the new ad is not collapsible";
}

}  // namespace
}  // namespace admobtest
