#include "AdMobFixture.h"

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
    EXPECT_NEAR(view->secondsLeft, 3.0f, 0.05f);
    engine.Advance(3.5f);
    EXPECT_FALSE(sdk->Showing());
}

// A window draws the ad and closes it from its button: the reward is
// granted only when the ad was watched to the end.
struct CloseCase {
    float closeAfter;
    Events expected;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << "closed after " << c.closeAfter << " s";
}

class CloseButton : public AdMobFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButton, RewardsOnlyAWatchedAd) {
    sdk->SetSelfClosing(false);
    auto ad = Load(AdFormat::Rewarded, REWARDED);
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show(RecordReward());
    engine.Advance(GetParam().closeAfter);
    ASSERT_TRUE(sdk->Showing()) << "a windowed ad waits for its close button";
    sdk->Close();
    engine.Advance(0.1f);
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_FALSE(sdk->Showing());
}

INSTANTIATE_TEST_SUITE_P(
    AdMob, CloseButton,
    ::testing::Values(CloseCase{1.0f, {"showed", "impression", "dismissed", "paid"}},
                      CloseCase{10.0f, {"showed", "impression", "reward", "dismissed", "paid"}}));

}  // namespace
}  // namespace admobtest
