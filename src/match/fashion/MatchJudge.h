// MatchJudge: the rule that decides a match. The win chance falls with the
// player's trophies (a table of thresholds and percents), and both scores are
// drawn at once so that the winner has 50 to 97 points and the loser 1 to 18
// fewer: a match never ties.
#pragma once

#include <vector>

struct MatchScores {
    int player = 0;
    int enemy = 0;
    bool isWin() const { return enemy < player; }
};

class MatchJudge {
public:
    static constexpr int minPoint = 50;
    static constexpr int maxPoint = 98;  // exclusive
    static constexpr int minGap = 1;
    static constexpr int maxGap = 18;  // inclusive: the loser may trail by 18
    static constexpr int FALLBACK_WIN_PERCENT = 50;

    std::vector<int> listTrophyConditionResults{3, 15, 30};
    std::vector<int> listWinPercentResults{90, 80, 70};

    // The percent of the first threshold at or above `trophies`; 50 past the
    // last one. A threshold without a percent of its own counts as past the end.
    int WinPercent(int trophies) const;
    // One weighted draw at the stored trophy count.
    bool GetRandomResult() const;
    // Both scores; forcedWin (the tutorial's match) skips the outcome draw.
    MatchScores DrawScores(bool forcedWin) const;
};
