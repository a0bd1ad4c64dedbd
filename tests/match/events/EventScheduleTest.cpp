// The fashion events' schedule, leaderboard and ranked reward.
#include <gtest/gtest.h>

#include "match/events/EventController.h"
#include "match/events/EventLeaderboard.h"
#include "match/events/EventManager.h"
#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"

namespace {

// Runs the schedule on a fixed clock: it is 9:00, the event's start hour is 10, a run lasts 2880
// minutes (two days) and the pause after it 60 minutes.
class EventScheduleTest : public ::testing::Test {
protected:
    EventScheduleTest() {
        engine.clock().SetLocalOffsetMinutes(0);
        EXPECT_TRUE(engine.clock().SetLocalIso("2026-03-05T09:00:00"));
        // The schedule's static methods keep their state in PlayerPrefs, so the store is installed
        // before any of them is called.
        engine::PlayerPrefs::Install(&engine.store());
        e.fashionEvent.eventType = FashionEventType::wedding;
        e.fashionEvent.hourStart = 10;
        e.fashionEvent.durationMinute = 2880;
        e.fashionEvent.spacingTimeMinute = 60;
    }
    engine::Engine engine;
    EventConfigData e;
};

TEST_F(EventScheduleTest, FirstRunStartedYesterdayAtTheStartHour) {
    // No start is stored yet, so the run is taken to have begun yesterday at 10:00. At 9:00 today
    // 23 of its 48 hours are gone, and 25 remain, shown as one day and one hour.
    EventManager::RefreshDataEvent(e, EventManager::GetNowConvertToMinute());
    EXPECT_EQ(e.textRemainTime, "1d 01h 00m");
    EXPECT_EQ(EventManager::GetStartTimeEvent(FashionEventType::wedding),
              EventManager::GetFirstStartTimeConvertToMinute(-1, 10));
    EXPECT_FALSE(e.isEnded);
}

TEST_F(EventScheduleTest, RestartDayFollowsTheTimeSinceThePause) {
    const std::int64_t now = EventManager::GetNowConvertToMinute();
    struct Case {
        int b;
        int day;
    };
    // b is the number of minutes since the pause ended. More than a day (1441) restarts the run
    // yesterday at the start hour; exactly a day (1440) restarts it today at 10:00, which is still
    // an hour ahead of the clock.
    for (Case c : {Case{1441, -1}, Case{1440, 0}}) {
        SCOPED_TRACE(c.b);
        // Each case first stores the leftovers of an old run: ended, scored, joined and claimed.
        // Otherwise the checks for cleared values could pass without any restart.
        EventManager::SetEventEnded(FashionEventType::wedding, true);
        EventController::SetFashionEventScore(FashionEventType::wedding, 700);
        EventController::SetFashionEventJoin(FashionEventType::wedding, true);
        EventController::SetFashionEventClaimed(FashionEventType::wedding, true);
        EventController::SetFashionEventLeaderboardData(FashionEventType::wedding,
                                                        "{\"listUserInfo\":[]}");
        // Counts back from now over b, the pause and the run itself, which gives the minute the
        // old run began.
        EventManager::SetStartTimeEvent(FashionEventType::wedding, now - c.b - 2880 - 60);
        EventManager::RefreshDataEvent(e, now);
        EXPECT_EQ(EventManager::GetStartTimeEvent(FashionEventType::wedding),
                  EventManager::GetFirstStartTimeConvertToMinute(c.day, 10));
        // The new run runs: its own start moved with the stored one.
        EXPECT_FALSE(e.isEnded);
        EXPECT_FALSE(EventManager::IsEventEnded(FashionEventType::wedding));
        EXPECT_EQ(e.startTimeMinute, EventManager::GetStartTimeEvent(FashionEventType::wedding));
        EXPECT_EQ(EventController::GetFashionEventScore(FashionEventType::wedding), 0);
        EXPECT_FALSE(EventController::GetFashionEventJoined(FashionEventType::wedding));
        EXPECT_FALSE(EventController::GetFashionEventClaimed(FashionEventType::wedding));
        // The competitors stay: the stored board is not touched by a restart.
        EXPECT_EQ(EventController::GetFashionEventLeaderboardData(FashionEventType::wedding),
                  "{\"listUserInfo\":[]}");
    }
}

TEST_F(EventScheduleTest, ARunEndsWhenItsTimeIsUpAndWaitsOutThePause) {
    const std::int64_t now = EventManager::GetNowConvertToMinute();
    // The run began exactly its own length ago, so no time remains. That boundary already counts
    // as ended.
    EventManager::SetStartTimeEvent(FashionEventType::wedding, now - 2880);
    EventManager::RefreshDataEvent(e, now);
    EXPECT_TRUE(e.isEnded);
    EXPECT_EQ(e.textRemainTime, "Ended");
    // 59 minutes is one short of the 60 minute pause, so the run must stay ended and not restart.
    EventManager::RefreshDataEvent(e, now + 59);  // still in the pause
    EXPECT_TRUE(EventManager::IsEventEnded(FashionEventType::wedding));
}

// Checks both edges of each reward step: rank 11 is the last to get 1000 and rank 21 the last to
// get 500. Rank 0 is no place on the board and pays nothing.
TEST(EventLeaderboardTest, RewardsByRank) {
    for (int rank : {1, 11}) EXPECT_EQ(EventLeaderboard::RewardForRank(rank), 1000) << rank;
    for (int rank : {12, 21}) EXPECT_EQ(EventLeaderboard::RewardForRank(rank), 500) << rank;
    for (int rank : {22, 30, 0}) EXPECT_EQ(EventLeaderboard::RewardForRank(rank), 0) << rank;
}

TEST(EventLeaderboardTest, NewBoardHasTwentyNineCompetitorsAndThePlayerAfterEqualScores) {
    engine::Engine engine;
    // An empty stored text makes a new board: 29 competitors and the player, 30 entries. The list
    // of names is left empty on purpose, so each competitor gets the default name.
    FashionEventLeaderboardData board = EventLeaderboard::Refresh("", {"Me", 1, 2, 0}, {}, 14, 8);
    ASSERT_EQ(board.listUserInfo.size(), 30u);
    for (const auto& u : board.listUserInfo) {
        // The player's score of 0 lies outside the competitors' range of 45 to 1579, so that entry
        // is skipped.
        if (u.isOwned) continue;
        EXPECT_EQ(u.name, EventLeaderboard::DEFAULT_NAME);  // no names authored: no modulo by zero
        EXPECT_GE(u.score, 45);
        EXPECT_LT(u.score, 1580);
    }
    // Ties keep their order: give the player a competitor's score.
    const int tie = board.listUserInfo[3].score;
    std::string stored = EventLeaderboard::ToJson(board);
    FashionEventLeaderboardData again =
        EventLeaderboard::Refresh(stored, {"Me", 1, 2, tie}, {}, 14, 8);
    int competitorAt = -1, mineAt = -1;
    for (int i = 0; i < 30; ++i) {
        // Finds the player and the first competitor with the tied score. The competitor has to
        // come first, and the player's rank is the position in the list plus one.
        if (again.listUserInfo[i].isOwned)
            mineAt = i;
        else if (again.listUserInfo[i].score == tie && competitorAt < 0)
            competitorAt = i;
    }
    EXPECT_LT(competitorAt, mineAt);
    EXPECT_EQ(again.listUserInfo[mineAt].rank, mineAt + 1);
}

TEST(EventLeaderboardTest, ABoardWithoutThePlayerGetsTheEntryAndBadTextStartsOver) {
    engine::Engine engine;
    FashionEventLeaderboardData board;
    board.listUserInfo.push_back({0, 0, "Ann", 500, 0, 0, false});
    // The stored board holds one competitor and no player. Refresh adds the player but doesn't
    // fill the board up to 30, and 900 against 500 puts the player first.
    FashionEventLeaderboardData fixed =
        EventLeaderboard::Refresh(EventLeaderboard::ToJson(board), {"Me", 0, 0, 900}, {"X"}, 1, 1);
    ASSERT_EQ(fixed.listUserInfo.size(), 2u);
    EXPECT_TRUE(fixed.listUserInfo[0].isOwned);
    EXPECT_EQ(fixed.listUserInfo[0].rank, 1);
    // Text that can't be read as a board is treated like an empty one: a full new board of 30 is
    // made.
    EXPECT_EQ(
        EventLeaderboard::Refresh("not json", {"Me", 0, 0, 0}, {"X"}, 1, 1).listUserInfo.size(),
        30u);
}

TEST_F(EventScheduleTest, RankedRewardIsPaidOnce) {
    engine::GameObject* go = engine::GameObject::Create("Event");
    // The object is inactive before the component is added, so the test sets the config and the
    // stored state first and calls RefreshData itself.
    go->SetActive(false);
    auto* controller = go->AddComponent<EventController>();
    controller->eventConfig = e.fashionEvent;
    EventController::SetFashionEventJoin(FashionEventType::wedding, true);
    // New competitors score below 1580, so 5000 takes rank 1 and its reward of 1000.
    EventController::SetFashionEventScore(FashionEventType::wedding, 5000);
    EventManager::SetEventEnded(FashionEventType::wedding, true);
    controller->RefreshData();
    controller->OnRewardTapped();
    // The second tap must add nothing: the first one marks the event as claimed, and the coins
    // stay at 1000 instead of 2000.
    controller->OnRewardTapped();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("keyCoin", 0), 1000);
    EXPECT_TRUE(EventController::GetFashionEventClaimed(FashionEventType::wedding));
}

}  // namespace
