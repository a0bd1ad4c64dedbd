/*
 * Draws the outcome from the trophy table and then builds both scores around it, so the numbers
 * cannot contradict the winner.
 */
#include "match/fashion/MatchJudge.h"

#include <algorithm>

#include "core/UserData.h"
#include "dolls/DollUtilities.h"
#include "runtime/Random.h"

int MatchJudge::WinPercent(int trophies) const {
    std::size_t n = std::min(listTrophyConditionResults.size(), listWinPercentResults.size());
    // The first match wins, so thresholds must ascend. By default 0 to 3 trophies give 90, 4 to 15
    // give 80, 16 to 30 give 70, and 31 gives 50.
    for (std::size_t i = 0; i < n; ++i)
        if (listTrophyConditionResults[i] >= trophies)
            return std::clamp(listWinPercentResults[i], 0, 100);
    return FALLBACK_WIN_PERCENT;
}

bool MatchJudge::GetRandomResult() const {
    float p = static_cast<float>(WinPercent(UserData::currentTrophy()));
    return DollUtilities::ChooseRandom({p, 100.0f - p}) == 0;
}

MatchScores MatchJudge::DrawScores(bool forcedWin) const {
    int a = engine::Random::Range(minPoint, maxPoint);
    int d = engine::Random::Range(minGap, maxGap + 1);
    // The draw is made even when forcedWin then overrides it. With a = 50 and d = 18 a win reads
    // 50 to 32.
    bool win = GetRandomResult() || forcedWin;
    return win ? MatchScores{a, a - d} : MatchScores{a - d, a};
}
