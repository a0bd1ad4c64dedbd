/*
 * Signs in day by day through the daily reward popup and checks the stored count, the seven cells
 * and the doll unlocked at the end of a week. The whole display follows from the number of claims:
 * every seven claims complete one cycle, and each cycle has its own doll from the catalogue. The
 * popup is switched off and on after a date or count change, since it is on opening that it works
 * out what may be claimed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/UserData.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/ScreenFixture.h"
#include "rewards/signin/DailyRewardPopup.h"
#include "rewards/signin/ItemDailyReward.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The popup and the catalogue are set up once per test. Claims add up in UserData, so a test can
// start in the middle of a cycle by writing daySignin first.
class DailyRewardPopupTest : public ScreenFixture {
protected:
    DailyRewardPopupTest() {
        root = DailyRewardPopup::Build(canvas->gameObject());
        popup = root->GetComponent<DailyRewardPopup>();
        catalogue = PremiumDollCatalogue::Load();
    }

    // Opens the popup on day `day` of March and claims with the button.
    void ClaimOn(int day) {
        // Days below 10 get a leading zero, since the date is passed in ISO form: day 3 becomes
        // 2026-03-03.
        SetDay("2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "T10:00:00");
        root->SetActive(false);
        root->SetActive(true);
        popup->OnSignTapped();
    }
    DailyRewardItemState State(int i) {
        return popup->dailyRewardItems[static_cast<std::size_t>(i)]->state();
    }
    // Maps a cycle, counted from 0, to its doll's id. Cycle 0 is completed by claim 7 and cycle 1
    // by claim 14.
    int CycleDoll(int cycle) { return catalogue->signinCycle[static_cast<std::size_t>(cycle)]; }

    engine::GameObject* root = nullptr;
    DailyRewardPopup* popup = nullptr;
    std::shared_ptr<const PremiumDollCatalogue> catalogue;
};

TEST_F(DailyRewardPopupTest, SevenClaimsOnSevenDaysUnlockTheCycleDollAndTheFourteenthTheNext) {
    ASSERT_GE(catalogue->signinCycle.size(), 2u);
    for (int day = 1; day <= 6; ++day) ClaimOn(day);
    EXPECT_EQ(UserData::daySignin(), 6);
    EXPECT_FALSE(UserData::IsPremiumUnlocked(CycleDoll(0)));
    root->SetActive(false);
    root->SetActive(true);  // same day: nothing to claim, six cells claimed
    for (int i = 0; i < 6; ++i) EXPECT_EQ(State(i), DailyRewardItemState::claimed) << i;
    EXPECT_EQ(State(6), DailyRewardItemState::current);
    EXPECT_EQ(popup->textCountDay->text, "Sign-in within 7 days (6/7)");

    ClaimOn(7);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(CycleDoll(0)));
    EXPECT_FALSE(UserData::IsPremiumUnlocked(CycleDoll(1)));
    // A claim leaves the open popup as it is for these checks; it is opened again to show the new
    // cycle. Seven claims are 7 / 7 = 1 full cycle with 7 % 7 = 0 cells claimed in the next one.
    root->SetActive(false);
    root->SetActive(true);
    // The next cycle's doll, all cells fresh but the first.
    ASSERT_NE(popup->premiumCharacter, nullptr);
    EXPECT_EQ(popup->premiumCharacter->characterId, CycleDoll(1));
    EXPECT_EQ(popup->textSkinName->text, popup->premiumCharacter->skinName);
    // Today's claim is already spent, so "current" marks the next cell in line and does not
    // promise that it can be claimed now.
    EXPECT_EQ(State(0), DailyRewardItemState::current);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(State(i), DailyRewardItemState::normal) << i;
    EXPECT_EQ(popup->textCountDay->text, "Sign-in within 7 days (0/7)");

    for (int day = 8; day <= 14; ++day) ClaimOn(day);
    EXPECT_EQ(UserData::daySignin(), 14);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(CycleDoll(1)));
}

TEST_F(DailyRewardPopupTest, AHalloweenCycleDollIsUnlockedThoughItsCountStaysBelowThree) {
    const PremiumDollScriptable* second = catalogue->Find(CycleDoll(1));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->isHalloween);  // the authored cycle: a halloween doll second
    // With 13 claims stored the next is the 14th, the one that completes the second cycle and pays
    // its doll.
    UserData::daySignin(13);
    ClaimOn(20);
    // The doll must count as unlocked although its ad count is just 2, so the unlock check cannot
    // rest on that count reaching three.
    EXPECT_EQ(UserData::GetAdCountWardrobeCell(second->characterId), 2);
    EXPECT_TRUE(UserData::IsPremiumUnlocked(second->characterId));
}

TEST_F(DailyRewardPopupTest, NoSecondClaimOnOneDayByButtonOrCell) {
    ClaimOn(3);
    EXPECT_EQ(UserData::daySignin(), 1);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(popup->canClaim());
    EXPECT_FALSE(popup->buttonSign->interactable());
    // Calling the handlers directly goes past the disabled button, so the one-claim-a-day rule has
    // to hold inside them too.
    popup->OnSignTapped();
    popup->OnItemSign(1);
    EXPECT_EQ(UserData::daySignin(), 1);
    // The next day the button is back, and only today's cell claims.
    SetDay("2026-03-04T08:00:00");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(popup->canClaim());
    // One claim is stored, so cell 1 is today's. Cell 3 lies further ahead and must be refused
    // even though a claim is open.
    popup->OnItemSign(3);
    EXPECT_EQ(UserData::daySignin(), 1);
    popup->OnItemSign(1);
    EXPECT_EQ(UserData::daySignin(), 2);
}

TEST_F(DailyRewardPopupTest, AfterTheLastCycleEveryCellIsClaimedAndClaimsOnlyCount) {
    const int cycles = static_cast<int>(catalogue->signinCycle.size());
    // All cycles are complete here. The next claim still raises the count, but there is no doll
    // left to look up, so the popup has to cope with a null premiumCharacter.
    UserData::daySignin(cycles * 7);
    ClaimOn(9);
    EXPECT_EQ(UserData::daySignin(), cycles * 7 + 1);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(popup->premiumCharacter, nullptr);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(State(i), DailyRewardItemState::claimed) << i;
    EXPECT_EQ(popup->textCountDay->text, "Sign-in within 7 days (7/7)");
    // A broken negative count reads as the first day, not as a crash.
    UserData::daySignin(-5);
    root->SetActive(false);
    root->SetActive(true);
    // In C++ -5 % 7 is -5, which is no cell index, so the popup has to bring such a count up to
    // cell 0.
    EXPECT_EQ(State(0), DailyRewardItemState::current);
}

TEST_F(DailyRewardPopupTest, ClaimedCellsShowTheMarkAndHideThePicture) {
    ClaimOn(2);
    root->SetActive(false);
    root->SetActive(true);
    ItemDailyReward* first = popup->dailyRewardItems[0].get();
    EXPECT_TRUE(first->objClaim->activeSelf());
    EXPECT_FALSE(first->imageItem->gameObject()->activeSelf());
    ItemDailyReward* today = popup->dailyRewardItems[1].get();
    EXPECT_EQ(today->imageBG->sprite, ItemDailyReward::CURRENT_BG);
    // The picture is picked by the cell's own index, so the second cell takes entry 1 of the
    // doll's list.
    EXPECT_EQ(today->imageItem->sprite, popup->premiumCharacter->rewardItemsSprite[1]);
    EXPECT_FALSE(today->objClaim->activeSelf());
}

}  // namespace
