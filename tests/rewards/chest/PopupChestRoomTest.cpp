/*
 * Plays the chest room through its fixture: keys and coins go into UserData before OpenRoom, then
 * chests are tapped by index, and the stored values, the room's own fields and the chest labels
 * are compared. Keys are counted twice, in the room's currentKey and in the store, so the tests
 * follow both. Engine time is advanced by hand, which separates the payment at the tap from the
 * later closing.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "rewards/chest/ChestFixture.h"
#include "ui/Text.h"

namespace {

using PopupChestRoomTest = ChestFixture;

TEST_F(PopupChestRoomTest, ThreeKeysPayThreeDistinctPrizesAndTheRoomCloses) {
    EXPECT_EQ(std::accumulate(PopupChestRoom::CoinPrizes().begin(),
                              PopupChestRoom::CoinPrizes().end(), 0),
              351);
    UserData::currentKey(3);
    UserData::coin(100);
    PopupChestRoom* room = OpenRoom();
    ASSERT_EQ(room->listCoinRewards.size(), 12u);
    // Compared as multisets, because the prizes may lie in any order but equal amounts must occur
    // equally often.
    EXPECT_EQ(std::multiset<int>(room->listCoinRewards.begin(), room->listCoinRewards.end()),
              std::multiset<int>(PopupChestRoom::CoinPrizes().begin(),
                                 PopupChestRoom::CoinPrizes().end()));
    int expected = 100;
    // Chests 0 and 11 are the two ends of the twelve.
    for (int chest : {4, 0, 11}) {
        expected += room->listCoinRewards[static_cast<std::size_t>(chest)];
        room->OnRewardTapped(chest);
        EXPECT_EQ(UserData::coin(), expected);  // paid at the tap
        EXPECT_EQ(room->listTextRewards[static_cast<std::size_t>(chest)]->text,
                  std::to_string(room->listCoinRewards[static_cast<std::size_t>(chest)]));
        engine.Advance(0.2f);
    }
    EXPECT_EQ(room->currentKey, 0);
    EXPECT_EQ(UserData::currentKey(), 0);
    room->OnRewardTapped(5);  // no keys left
    EXPECT_EQ(UserData::coin(), expected);
    EXPECT_EQ(returns, 0);
    engine.Advance(3.0f);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(room->gameObject()->activeSelf());
}

// A quick second tap on the same chest spends nothing and pays nothing.
TEST_F(PopupChestRoomTest, ADoubleTapOpensAChestOnce) {
    UserData::currentKey(3);
    PopupChestRoom* room = OpenRoom();
    room->OnRewardTapped(2);
    room->OnRewardTapped(2);
    EXPECT_EQ(room->currentKey, 2);
    EXPECT_EQ(UserData::coin(), room->listCoinRewards[2]);
}

TEST_F(PopupChestRoomTest, StoredKeysAboveThreeKeepTheRestAndBadTapsAreIgnored) {
    UserData::currentKey(7);
    PopupChestRoom* room = OpenRoom();
    room->OnRewardTapped(1);
    // The room takes three of the seven keys. One tap leaves 7 - 1 = 6 stored and 3 - 1 = 2 in the
    // room, and the indices outside 0 to 11 below must not change that.
    EXPECT_EQ(UserData::currentKey(), 6);
    for (int bad : {-1, 12, 1000}) room->OnRewardTapped(bad);
    EXPECT_EQ(room->currentKey, 2);
    UserData::currentKey(0);
    room->OnRewardTapped(3);  // the room's own keys still open it, the store stays at 0
    EXPECT_EQ(UserData::currentKey(), 0);
}

TEST_F(PopupChestRoomTest, NoLockedItemHidesTheTeaser) {
    PopupChestRoom::lockedItemIcon = [] { return std::string(); };
    PopupChestRoom* room = OpenRoom();
    engine::GameObject* teaser = room->imageBestReward->gameObject()->parent()->parent();
    EXPECT_FALSE(teaser->activeSelf());
    PopupChestRoom::lockedItemIcon = [] { return std::string("UI/lock"); };
    // Begin asks the hook again, so the same room can bring the teaser back.
    room->Begin();
    EXPECT_TRUE(teaser->activeSelf());
    EXPECT_EQ(room->imageBestReward->sprite, "UI/lock");
    // The hook is static and would outlive this test, so it is cleared for the tests that follow.
    PopupChestRoom::lockedItemIcon = nullptr;
}

}  // namespace
