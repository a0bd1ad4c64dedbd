// The daily task counters, the daily reset at 7:00, claims and crowns.
#include <gtest/gtest.h>

#include "rewards/tasks/PopupTask.h"
#include "rewards/tasks/TaskCell.h"
#include "rewards/tasks/TaskDailyRefresh.h"
#include "rewards/tasks/TaskGiftButton.h"
#include "runtime/GameObject.h"
#include "support/AdHubFixture.h"

namespace {

class TaskTest : public AdHubFixture {};

// A won match as the match result reports it.
void WinMatch(int score) {
    TaskCell::IncreaseTaskCount(TaskType::playMatch, 1);
    TaskCell::IncreaseTaskCount(TaskType::sumScore, score);
    TaskCell::IncreaseTaskCount(TaskType::winMatch, 1);
    TaskCell::IncreaseTaskCount(TaskType::trophy, 1);
}

// Progress is saved under these strings, so a renamed key would no longer find what is already
// stored. The last case is a value outside the named ones: its keys take the number and its target
// falls back to 10.
TEST_F(TaskTest, KeysAndTargetsAreTheStoredOnes) {
    struct Case {
        TaskType type;
        const char* countKey;
        const char* claimKey;
        int target;
    };
    for (const Case& c :
         {Case{TaskType::trophy, "keynameTaskDataCounttrophy", "keynameTaskDataClaimtrophy", 10},
          Case{TaskType::sumScore, "keynameTaskDataCountsumScore", "keynameTaskDataClaimsumScore",
               500},
          Case{TaskType::unlockItem, "keynameTaskDataCountunlockItem",
               "keynameTaskDataClaimunlockItem", 8},
          Case{TaskType::winMatch, "keynameTaskDataCountwinMatch", "keynameTaskDataClaimwinMatch",
               5},
          Case{TaskType::playMatch, "keynameTaskDataCountplayMatch",
               "keynameTaskDataClaimplayMatch", 8},
          Case{static_cast<TaskType>(9), "keynameTaskDataCount9", "keynameTaskDataClaim9", 10}}) {
        EXPECT_EQ(TaskCell::CountKey(c.type), c.countKey);
        EXPECT_EQ(TaskCell::ClaimKey(c.type), c.claimKey);
        EXPECT_EQ(TaskCell::GetProcessSum(c.type), c.target);
    }
    EXPECT_EQ(TaskGiftButton::ClaimedKey(40), "keynameTaskGiftClaimed40");
}

TEST_F(TaskTest, AWonMatchWithScore120AdvancesFourTasks) {
    WinMatch(120);
    // Read from PlayerPrefs by literal key, so the check covers the saving as well as the
    // counting.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("keynameTaskDataCountplayMatch"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("keynameTaskDataCountsumScore"), 120);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("keynameTaskDataCountwinMatch"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("keynameTaskDataCounttrophy"), 1);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::unlockItem), 0);
}

TEST_F(TaskTest, ProgressStopsAtTheTarget) {
    // The target for sumScore is 500, so 600 is cut to it and a further 50 changes nothing.
    TaskCell::IncreaseTaskCount(TaskType::sumScore, 600);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::sumScore), 500);
    TaskCell::IncreaseTaskCount(TaskType::sumScore, 50);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::sumScore), 500);
    // A huge value does not wrap round.
    TaskCell::SetCurrentCount(TaskType::trophy, 3);
    // 3 plus the largest int doesn't fit in an int, so the cap has to take effect without that sum
    // overflowing.
    TaskCell::IncreaseTaskCount(TaskType::trophy, 2147483647);
    EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::trophy), 10);
}

TEST_F(TaskTest, DailyResetAtSevenLocalTime) {
    struct Step {
        const char* clock;
        bool resets;
    };
    // First launch ever at 3:00 resets at once; later the same day does not;
    // the next day not before 7:00.
    const Step steps[] = {{"2026-03-05T03:00:00", true},
                          {"2026-03-05T09:00:00", false},
                          {"2026-03-06T06:59:00", false},
                          {"2026-03-06T07:00:00", true},
                          {"2026-03-06T23:00:00", false}};
    // The steps share one stored reset day, so they only work in this order: the reset at 03:00
    // already uses up 5 March, which is why 09:00 finds nothing to do.
    for (const Step& s : steps) {
        ASSERT_TRUE(engine.clock().SetLocalIso(s.clock));
        // Progress, claim, crowns and gift are filled in again each round, so a reset shows as
        // cleared values and a skipped one as untouched values.
        TaskCell::SetCurrentCount(TaskType::winMatch, 4);
        TaskCell::SetClaimed(TaskType::trophy, true);
        PopupTask::SetCurrentCrown(60);
        TaskGiftButton::SetClaimed(20, true);
        EXPECT_EQ(TaskDailyRefresh::CheckTaskRefreshDaily(), s.resets) << s.clock;
        EXPECT_EQ(TaskCell::GetCurrentCount(TaskType::winMatch), s.resets ? 0 : 4) << s.clock;
        EXPECT_EQ(TaskCell::IsClaimed(TaskType::trophy), !s.resets) << s.clock;
        EXPECT_EQ(PopupTask::GetCurrentCrown(), s.resets ? 0 : 60) << s.clock;
        EXPECT_EQ(TaskGiftButton::IsClaimed(20), !s.resets) << s.clock;
    }
    // Year, month and day run together without padding: 2026, 3, 6.
    EXPECT_EQ(PopupTask::GetLastDay(), "202636");
}

// The arguments are hour, minute and reset hour, and the difference is taken round the clock. At
// 7:01 it is 420 - 421 = -1 minute, and adding the 1440 of a day gives 1439, or 23h59m. At the
// reset minute itself the result is zero, not a full day. The leading space is part of the text.
TEST_F(TaskTest, RefreshTextCountsDownToSeven) {
    EXPECT_EQ(PopupTask::TimeLeftText(6, 30, 7), " 00h30m");
    EXPECT_EQ(PopupTask::TimeLeftText(7, 0, 7), " 00h00m");
    EXPECT_EQ(PopupTask::TimeLeftText(7, 1, 7), " 23h59m");
    EXPECT_EQ(PopupTask::TimeLeftText(1, 0, 7), " 06h00m");
    EXPECT_EQ(PopupTask::TimeLeftText(23, 0, 0), " 01h00m");
}

TEST_F(TaskTest, CrownsStopAtOneHundredAndTheGiftThereIsReady) {
    PopupTask::SetCurrentCrown(95);
    // StateFor takes the crowns the gift needs, then the crowns held; 95 falls short of 100.
    EXPECT_EQ(TaskGiftButton::StateFor(100, PopupTask::GetCurrentCrown()), TaskGiftState::normal);
    PopupTask::IncreaseCrown(10);
    EXPECT_EQ(PopupTask::GetCurrentCrown(), 100);
    EXPECT_EQ(TaskGiftButton::StateFor(100, 100), TaskGiftState::ready);
    PopupTask::IncreaseCrown(10);
    EXPECT_EQ(PopupTask::GetCurrentCrown(), 100);
}

// A row with its screen's payment recorded.
struct PaidRow {
    TaskCell* cell = nullptr;
    // Running totals, with payments counting the calls, so that a second payment shows up even if
    // its amounts are zero.
    int crowns = 0, tickets = 0, coins = 0, payments = 0;
};

// onPaid is left to the test: its lambda captures the row by reference and must refer to the
// test's own row, not to this local one.
PaidRow MakeRow(TaskType type) {
    PaidRow row;
    row.cell = engine::GameObject::Create("TaskCell")->AddComponent<TaskCell>();
    row.cell->taskType = type;
    return row;
}

TEST_F(TaskTest, ClaimTwiceByVideoDoublesAndPaysOnce) {
    PaidRow row = MakeRow(TaskType::winMatch);
    row.cell->onPaid = [&row](int c, int t, int m) {
        row.crowns += c, row.tickets += t, row.coins += m, ++row.payments;
    };
    // 5 is the winMatch target, so the task can be claimed.
    TaskCell::SetCurrentCount(TaskType::winMatch, 5);

    row.cell->OnClaimX2Tapped();
    ASSERT_EQ(ads.rewardedShown.size(), 1u);
    EXPECT_EQ(ads.rewardedShown[0], "popup_task");
    EXPECT_EQ(hub->adsController->rewardType, "claim_x2");
    EndVideo(true);
    EXPECT_EQ(row.payments, 1);
    // Twice the single reward of 10 crowns, 1 ticket and 10 coins, handed over in one call.
    EXPECT_EQ(row.crowns, 20);
    EXPECT_EQ(row.tickets, 2);
    EXPECT_EQ(row.coins, 20);
    EXPECT_TRUE(TaskCell::IsClaimed(TaskType::winMatch));

    // Neither a plain claim nor a second video pays again.
    row.cell->OnClaimTapped();
    row.cell->OnClaimX2Tapped();
    EndVideo(true);
    EXPECT_EQ(row.payments, 1);
}

TEST_F(TaskTest, AVideoRewardAfterAPlainClaimPaysNothing) {
    PaidRow row = MakeRow(TaskType::trophy);
    row.cell->onPaid = [&row](int c, int, int) { row.crowns += c, ++row.payments; };
    TaskCell::SetCurrentCount(TaskType::trophy, 10);
    row.cell->OnClaimX2Tapped();
    // The plain claim lands while the video is still open. The reward arrives afterwards, so the
    // claimed state has to count at that moment too, not just when the double claim is tapped.
    row.cell->OnClaimTapped();
    EndVideo(true);
    EXPECT_EQ(row.payments, 1);
    EXPECT_EQ(row.crowns, 10);
}

TEST_F(TaskTest, AnUnwatchedVideoOrAnUnfinishedTaskPaysNothing) {
    PaidRow row = MakeRow(TaskType::playMatch);
    row.cell->onPaid = [&row](int, int, int) { ++row.payments; };
    TaskCell::SetCurrentCount(TaskType::playMatch, 8);
    row.cell->OnClaimX2Tapped();
    // false ends the video without a reward, and the task stays open for another try.
    EndVideo(false);
    EXPECT_EQ(row.payments, 0);
    EXPECT_FALSE(TaskCell::IsClaimed(TaskType::playMatch));

    // One short of the target of 8. The task is still unclaimed here, so the count alone refuses
    // the claim.
    TaskCell::SetCurrentCount(TaskType::playMatch, 7);
    row.cell->OnClaimTapped();
    EXPECT_EQ(row.payments, 0);
}

}  // namespace
