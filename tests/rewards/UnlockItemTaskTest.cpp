// Unlocking an item on the dress-up screen counts toward the "unlockItem"
// task once the item is really unlocked.
#include "core/GameRegistry.h"
#include "core/UserData.h"
#include "dolls/DressUpFixture.h"
#include "rewards/RewardsFeature.h"
#include "rewards/tasks/TaskCell.h"

namespace {

class UnlockItemTaskTest : public DressUpFixture {
protected:
    // The registry has to be filled before its prefabs and steps are installed, and both happen
    // before a test calls Open.
    UnlockItemTaskTest() {
        RewardsFeature::Register(registry);
        registry.InstallPrefabsAndSteps(engine);
    }

    // Taps a locked lipstick, which opens the offer.
    ItemButton* OfferLockedLip() {
        // Needs Open first. The index is kept in lip, so that tests can check the same item's key
        // and worn state afterwards.
        Tab(7);
        lip = FindItem(7, true);
        ItemButton* cell = Cell(7, lip);
        TapCell(cell);
        EXPECT_TRUE(skin->popupUnlockItem->IsShown());
        return cell;
    }
    int Count() { return TaskCell::GetCurrentCount(TaskType::unlockItem); }
    int lip = -1;
    GameRegistry registry;
};

TEST_F(UnlockItemTaskTest, CoinsUnlockForGoodAndCount) {
    UserData::coin(1000);
    Open();
    ItemButton* cell = OfferLockedLip();
    EXPECT_TRUE(skin->popupUnlockItem->buttonPrice->interactable());
    skin->popupUnlockItem->buttonPrice->Press();
    engine.Advance(1.0f);
    // The price is 300, taken from the 1000 set above.
    EXPECT_EQ(UserData::coin(), 700);
    // 1 marks a lasting unlock; a loan stores an end time under the same key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UnlockKey(7, lip)), 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(cell->isAvailable);
    EXPECT_EQ(Worn(7), lip) << "the unlocked item stays on";
    EXPECT_TRUE(skin->listTryAdItems.empty());
    EXPECT_TRUE(Shown(skin->objPopupReceiveItem));
}

TEST_F(UnlockItemTaskTest, TheCoinButtonIsOffBelowThePrice) {
    // One coin under the price of 300.
    UserData::coin(299);
    Open();
    OfferLockedLip();
    EXPECT_FALSE(skin->popupUnlockItem->buttonPrice->interactable());
    // Calls the handler directly, past the disabled button, so the handler must refuse on its own.
    skin->popupUnlockItem->OnGemTapped();
    EXPECT_EQ(UserData::coin(), 299);
    EXPECT_EQ(Count(), 0);
}

TEST_F(UnlockItemTaskTest, AVideoLendsForTwelveHoursAndCountsOnlyWhenItRewards) {
    Open();
    OfferLockedLip();
    skin->popupUnlockItem->buttonWatchAd->Press();
    ASSERT_EQ(ads.rewardedShown.back(), "character_item_unlock");
    EXPECT_EQ(Count(), 0) << "nothing is counted before the video's outcome";
    EndVideo(false);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UnlockKey(7, lip)), 0);
    EXPECT_EQ(Worn(7), lip) << "still worn as a try-on";

    // Tapped again to bring the offer back after the video that gave no reward.
    TapCell(Cell(7, lip));
    skin->popupUnlockItem->buttonWatchAd->Press();
    EndVideo(true);
    engine.Advance(1.0f);
    // The key now holds an end time. 43199 seconds ahead is one second short of twelve hours
    // (43200), which is 11 h 59 min 59 s and shows as 11:59 with the seconds dropped.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UnlockKey(7, lip)), skin->currentTimestamp + 43199);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Cell(7, lip)->textLoanTimer->text, "11:59");
}

}  // namespace
