/*
 * Opens the win or loss chest popup through the fixture, taps its buttons by calling their
 * handlers, and advances engine time to see what appears when. Coins and keys are paid in the tap
 * handlers, while the trophy is added later by a timed step, so balances are checked both right
 * after a tap and seconds later. Stored counters must be set before the chest is opened or the
 * step runs. Further tests cover the trophy bar, the unlock notice and the lifetime of the preview
 * stage.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

#include "rewards/chest/ChestCamera.h"
#include "rewards/chest/ChestFixture.h"
#include "rewards/chest/ChestRewardAnimation.h"
#include "rewards/trophyroad/PopupChestTrophyReward.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/CameraImage.h"
#include "ui/Text.h"

namespace {

using PopupChestTest = ChestFixture;

TEST_F(PopupChestTest, LossPaysTwentyToThirtyFourAndOffersTwiceThat) {
    std::set<int> seen;
    // A smallest value of 20, a largest of 34 and 15 distinct values together prove that every
    // whole number from 20 to 34 came up and nothing else did. 3000 draws make a missing value
    // practically impossible if the draw is even.
    for (int i = 0; i < 3000; ++i) seen.insert(PopupChest::DrawDiamondReward(false));
    EXPECT_EQ(*seen.begin(), 20);
    EXPECT_EQ(*seen.rbegin(), 34);
    EXPECT_EQ(seen.size(), 15u);

    UserData::coin(5);
    PopupChest* chest = OpenChest(false);
    // The reward is random, so it is read back from the popup. A reward of 20 must give the label
    // "Get 40".
    int reward = chest->diamondReward;
    EXPECT_EQ(chest->textTitle->text, "YOU LOSE");
    EXPECT_EQ(chest->textGetX2->text, "Get " + std::to_string(2 * reward));
    EXPECT_FALSE(Shown(chest->buttonGetTicket));
    chest->OnGetTicketTapped();  // no key on a loss
    EXPECT_EQ(UserData::currentKey(), 0);

    chest->OnGetDiamondTapped();
    chest->OnGetDiamondTapped();  // a second tap pays nothing
    EXPECT_EQ(UserData::coin(), 5 + reward);
    // The buttons come in stages after the claim: the doubling offer is absent at 0 s and up by
    // 1.1 s, while the close button is still absent at 1.1 s and up by 3.2 s.
    EXPECT_FALSE(Shown(chest->buttonGetX2));
    engine.Advance(1.1f);
    EXPECT_TRUE(Shown(chest->buttonGetX2));
    EXPECT_FALSE(Shown(chest->buttonClose));
    engine.Advance(2.1f);
    EXPECT_TRUE(Shown(chest->buttonClose));
    // No trophy on a loss, however long the screen stays.
    engine.Advance(5.0f);
    EXPECT_EQ(UserData::currentTrophy(), 0);
    chest->OnHideTapped();
    EXPECT_EQ(returns, 1);
    engine.Advance(3.0f);
    EXPECT_EQ(UserData::coin(), 5 + reward);  // the flights and counters never pay
}

TEST_F(PopupChestTest, WinPaysOneHundredTenAKeyAndOneTrophyOnce) {
    UserData::currentKey(1);
    UserData::currentTrophy(7);
    PopupChest* chest = OpenChest(true);
    EXPECT_EQ(chest->textTitle->text, "YOU WIN");
    EXPECT_EQ(chest->textTicketReward->text, "x1");
    EXPECT_EQ(chest->textDiamonReward->text, "110");
    chest->OnGetDiamondTapped();
    EXPECT_EQ(UserData::coin(), 110);
    engine.Advance(1.5f);
    EXPECT_FALSE(Shown(chest->buttonGetX2));  // waits for the key too
    chest->OnGetTicketTapped();
    chest->OnGetTicketTapped();
    // One key was stored and two taps were made, so 2 shows that the second tap added nothing.
    EXPECT_EQ(UserData::currentKey(), 2);
    engine.Advance(4.0f);
    // The trophy comes without a tap: 7 stored before the opening has become 8 once the timed step
    // has run.
    EXPECT_EQ(UserData::currentTrophy(), 8);
    EXPECT_TRUE(Shown(chest->buttonGetX2));
    EXPECT_TRUE(Shown(chest->buttonClose));
    // Runs the step a second time by hand. Without a guard inside it the count would go to 9.
    chest->rewardAnimation->OnUpdateProcess();  // the step runs once per win
    EXPECT_EQ(UserData::currentTrophy(), 8);
    chest->OnHideTapped();
    chest->OnHideTapped();
    EXPECT_EQ(returns, 1);  // one key short of the room: back to the match
}

TEST_F(PopupChestTest, TheThirdKeyOpensTheChestRoomOnClose) {
    UserData::currentKey(2);
    PopupChest* chest = OpenChest(true);
    chest->OnGetTicketTapped();
    EXPECT_EQ(UserData::currentKey(), 3);
    chest->OnGetDiamondTapped();
    engine.Advance(3.5f);
    chest->OnHideTapped();
    // With three keys the close hands over to the chest room in place of the return callback, so
    // the callback count has to stay 0.
    EXPECT_EQ(returns, 0);
    // The room is looked up two frames after the close, not in the same call.
    engine.StepFrames(2);
    auto* room = canvas->gameObject()->GetComponentInChildren<PopupChestRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->currentKey, 3);
}

// The slot is the key count modulo the slot count, so 4 keys on 3 slots land on 4 - 3 = 1. A count
// of -1 must wrap to 2, although the C++ remainder of -1 by 3 is -1. With no slots there is
// nothing to divide by, and -1 stands for no slot.
TEST_F(PopupChestTest, KeyLandsOnSlotKModN) {
    struct Case {
        int keys, slots, slot;
    };
    for (Case c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{4, 3, 1}, Case{7, 3, 1}, Case{-1, 3, 2},
                   Case{5, 0, -1}})
        EXPECT_EQ(PopupChest::LandingSlot(c.keys, c.slots), c.slot)
            << c.keys << " keys, " << c.slots << " slots";
}

TEST_F(PopupChestTest, TrophyBarIsFullOnlyAtExactlyItsRange) {
    // The win adds one to the progress: 29 + 1 = 30 meets the range of 30 and fills the bar, while
    // 28 + 1 = 29 falls one short.
    for (auto [process, full] : {std::pair{29, true}, std::pair{28, false}}) {
        // The manager is shared by both passes, so the full flag of the first pass has to be
        // cleared before the second.
        manager->isFullTrophyBar = false;
        manager->currentTrophyRange = 30;
        manager->currentProcessValue = process;
        PopupChest* chest = OpenChest(true);
        engine.Advance(1.0f);
        EXPECT_EQ(manager->isFullTrophyBar, full) << "process " << process;
        engine.Advance(0.5f);
        EXPECT_EQ(chest->rewardAnimation->textProcessValue->text,
                  std::to_string(UserData::currentTrophy()) + "/" +
                      std::to_string(manager->currentTrophyTarget));
    }
}

TEST_F(PopupChestTest, AVideoThatDoesNotRewardLeavesTheOfferUp) {
    PopupChest* chest = OpenChest(false);
    chest->OnGetDiamondTapped();
    int coins = UserData::coin();
    // The doubling offer is not up until about a second after the claim, so the test waits for it
    // before tapping.
    engine.Advance(1.1f);
    chest->OnGetX2();  // no ad layer here: the video never rewards
    engine.Advance(1.0f);
    EXPECT_EQ(UserData::coin(), coins);
    EXPECT_TRUE(Shown(chest->buttonGetX2));
    EXPECT_FALSE(chest->gotX2);
}

TEST_F(PopupChestTest, StoredCountersAtTheEdgesDoNotOverflow) {
    // Adding the win's 110 coins to INT_MAX - 5 would overflow, which is undefined for a signed
    // int. Each of the three counters has to stop at INT_MAX.
    UserData::coin(INT_MAX - 5);
    UserData::currentKey(INT_MAX);
    UserData::currentTrophy(INT_MAX);
    manager->currentTrophyRange = 0;  // a bad segment shows a full bar
    PopupChest* chest = OpenChest(true);
    chest->OnGetDiamondTapped();
    chest->OnGetTicketTapped();
    engine.Advance(4.0f);
    EXPECT_EQ(UserData::coin(), INT_MAX);
    EXPECT_EQ(UserData::currentKey(), INT_MAX);
    EXPECT_EQ(UserData::currentTrophy(), INT_MAX);
    EXPECT_FLOAT_EQ(chest->rewardAnimation->imageProcess->fillAmount(), 1.0f);
}

// The trophy reward notice after the trophy step: shown only for an item or
// mode node at exactly the new count, with the node's picture.
TEST_F(PopupChestTest, TheTrophyNoticeShowsItemAndModeNodesAtTheNewCount) {
    auto road = std::make_shared<TrophyRoadConfig>();
    // Cities and nodes are listed from the highest trophy condition down to the lowest.
    road->listCityUnlocks = {{30, "Top", 200, "", ""}, {0, "Start", 0, "", ""}};
    road->listNodeRewards = {{20, "Road/spin", 1, TrophyRoadRewardType::dailySpin},
                             {12, "Road/avatar", 1, TrophyRoadRewardType::newAvatar},
                             {10, "Road/coin", 50, TrophyRoadRewardType::coin},
                             {8, "Road/ticket", 2, TrophyRoadRewardType::ticket},
                             {5, "Road/earring", 1, TrophyRoadRewardType::earring}};
    struct Case {
        bool win;
        int before;  // the trophy step adds one
        const char* text;
        const char* sprite;
    };
    const Case cases[] = {
        {true, 4, "You've unlocked new item", "Road/earring"},
        {true, 19, "You've unlocked new mode", "Road/spin"},
        {true, 5, nullptr, nullptr},   // between nodes
        {true, 7, nullptr, nullptr},   // a ticket node
        {true, 9, nullptr, nullptr},   // a coin node
        {true, 11, nullptr, nullptr},  // an avatar node
        {false, 5, nullptr, nullptr},  // a loss takes no step, even onto a node
    };
    for (const Case& c : cases) {
        // The count is set one below the node under test, since the step adds one before the
        // lookup: 4 becomes 5 and meets the earring node.
        UserData::currentTrophy(c.before);
        PopupChest* chest = OpenChest(c.win);
        ASSERT_NE(chest->trophyReward.get(), nullptr);
        // The test's road replaces the popup's own after the opening but before TROPHY_STEP_AT, so
        // the step looks up its nodes in this list.
        chest->trophyReward->trophyRoadConfig = road;
        engine::GameObject* notice = chest->trophyReward->goPopupTrophyReward.get();
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->activeInHierarchy());
        engine.Advance(PopupChest::TROPHY_STEP_AT + 0.5f);
        SCOPED_TRACE(std::to_string(c.before) + (c.win ? " win" : " loss"));
        EXPECT_EQ(UserData::currentTrophy(), c.before + (c.win ? 1 : 0));
        EXPECT_EQ(notice->activeInHierarchy(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(chest->trophyReward->textTrophyRewardDescription->text, c.text);
            EXPECT_EQ(chest->trophyReward->imageTrophyReward->sprite, c.sprite);
            EXPECT_FLOAT_EQ(notice->transform().localScale().x, 1.0f);
        } else {
            // Besides the hidden notice, no reward may be left in rewardData when no node matched.
            EXPECT_FALSE(chest->trophyReward->rewardData.has_value());
        }
        // Each pass removes its chest, so that the next case starts without the previous popup and
        // its notice.
        engine::Engine::Get().Destroy(chest->gameObject());
        engine.StepFrames(1);
    }
}

// The preview is the chest on a stage of its own, drawn by its own camera
// into the preview's image; it goes 1 s after the close, stage and all.
TEST_F(PopupChestTest, ThePreviewCameraDrawsItsStageUntilTheClose) {
    PopupChest* chest = OpenChest(true);
    engine.Advance(PopupChest::PREVIEW_DELAY_WIN - 0.2f);
    EXPECT_FALSE(chest->chestPreview);
    // The clock stood 0.2 s before the preview's delay. Adding the glow delay plus 0.4 s ends 0.2
    // s after the glow is due, so both objects must exist by now.
    engine.Advance(PopupChest::GLOW_AFTER_PREVIEW + 0.4f);
    ASSERT_TRUE(chest->chestPreview);
    auto* camera = chest->chestPreview->GetComponent<ChestCamera>();
    ASSERT_NE(camera, nullptr);
    // Held as a Ref and not as a raw pointer, because the handle turns false when its object is
    // destroyed and can still be tested after the close.
    engine::Ref<engine::GameObject> stage = camera->stage;
    ASSERT_TRUE(stage);
    EXPECT_TRUE(camera->targetImage->camera);
    ASSERT_NE(camera->Glow(), nullptr);
    EXPECT_TRUE(camera->Glow()->activeSelf());
    engine::Ref<engine::CameraImage> image = camera->targetImage;

    chest->OnGetDiamondTapped();
    chest->OnGetTicketTapped();
    chest->OnHideTapped();
    // The checks at 0.5 s and 1.5 s after the close lie on either side of the 1 s at which the
    // stage goes.
    engine.Advance(0.5f);
    EXPECT_TRUE(stage);
    engine.Advance(1.0f);
    EXPECT_FALSE(stage);
    EXPECT_FALSE(image);  // the image went with the preview, and its target with it
}

}  // namespace
