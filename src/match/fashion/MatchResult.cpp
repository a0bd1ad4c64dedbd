/*
 * Books a finished match into the task counters and the stored totals, then passes an event
 * match's score on by signal.
 */
#include "match/fashion/MatchResult.h"

#include <climits>

#include "core/DollConst.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "rewards/tasks/TaskCell.h"

namespace {

int Plus(int a, int b) {
    // Stops at INT_MAX instead of overflowing. The test subtracts from the limit, so it cannot
    // overflow itself.
    return b > 0 && a > INT_MAX - b ? INT_MAX : a + b;
}

}  // namespace

engine::Signal<int, int>& MatchResult::fashionEventScore() {
    static engine::Signal<int, int> signal;
    return signal;
}

void MatchResult::UpdateScoreData(int currentScore, bool isWin) {
    TaskCell::IncreaseTaskCount(TaskType::playMatch, 1);
    TaskCell::IncreaseTaskCount(TaskType::sumScore, currentScore);
    if (isWin) {
        TaskCell::IncreaseTaskCount(TaskType::winMatch, 1);
        TaskCell::IncreaseTaskCount(TaskType::trophy, 1);
        UserData::totalWins(Plus(UserData::totalWins(), 1));
    }
    UserData::totalGames(Plus(UserData::totalGames(), 1));
    // An equal score is not written again.
    if (UserData::highestScore() < currentScore) UserData::highestScore(currentScore);
    GameManagerData* manager = GameManagerData::Instance();
    // Without a manager the match counts as belonging to no event, so no signal is raised.
    int event =
        manager ? manager->fashionEventIndexToSumScore : DollConst::FASHION_EVENT_NONE_INDEX;
    if (event != DollConst::FASHION_EVENT_NONE_INDEX)
        fashionEventScore().Invoke(event, currentScore);
}
