/*
 * Checks coin rewards and the received-item popup on the fully launched game. Each test starts
 * from the home screen, which SetUp reaches, and calls the manager directly. The helpers then read
 * the notice from the manager's popup and text, while the balance comes from UserData.
 */
#include "StartUpFixture.h"

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

class CoinRewardNoticeTest : public StartUpFixture {
protected:
    void SetUp() override { ASSERT_TRUE(LaunchToHome()); }
    bool NoticeShowing() { return manager().coinRewardPopup->gameObject()->activeInHierarchy(); }
    std::string NoticeText() { return manager().coinRewardText->text; }
};

}  // namespace

TEST_F(CoinRewardNoticeTest, RewardsThatArriveTogetherAreAllCreditedUnderOneNotice) {
    // The balance goes 100 + 200 + 50 = 350, while the notice counts only the gains, 200 + 50 =
    // 250.
    UserData::coin(100);
    manager().OnCoinReward(200);
    manager().OnCoinReward(50, false);
    EXPECT_EQ(UserData::coin(), 350);
    EXPECT_TRUE(NoticeShowing());
    EXPECT_EQ(NoticeText(), "250");

    // The half second is a margin past the notice's own time; a notice still up would add to its
    // count.
    Advance(GameManagerData::COIN_NOTICE_SECONDS + 0.5f);
    EXPECT_FALSE(NoticeShowing()) << "the notice goes by itself";
    manager().OnCoinReward(30);
    EXPECT_EQ(NoticeText(), "30") << "a new notice starts its own count";
    EXPECT_EQ(UserData::coin(), 380);
}

TEST_F(CoinRewardNoticeTest, AHugeStoredBalanceSaturatesInsteadOfOverflowing) {
    // Only 10 below the int maximum, so a plain addition of 200 would overflow.
    UserData::coin(std::numeric_limits<int>::max() - 10);
    manager().OnCoinReward(200);
    EXPECT_EQ(UserData::coin(), std::numeric_limits<int>::max());
}

TEST_F(CoinRewardNoticeTest, TheReceivedItemPopupShowsTheItem) {
    manager().ShowPopupReceiveItem("Dolls/dress/dress_bikini_01");
    Advance(0.3f);
    EXPECT_TRUE(manager().popupReceiveItem->gameObject()->activeInHierarchy());
    EXPECT_EQ(manager().receiveItemIcon->sprite, "Dolls/dress/dress_bikini_01");
    EXPECT_EQ(manager().GetCurrentBannerBackground(), manager().bannerBackgroundTop.get());
}
