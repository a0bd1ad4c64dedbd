/*
 * Checks the judge in two layers: the table that turns a trophy count into a win percent, then the
 * random draws built on it. The share and score tests set the stored trophy count first, because
 * the draw calls take no trophies themselves. Random results are tested by their share or their
 * extremes over thousands of draws, while the table tests compare exact values.
 */
#include "match/fashion/MatchJudge.h"

#include <gtest/gtest.h>

#include "match/MatchFixture.h"

namespace {

class MatchJudgeTest : public MatchStoreFixture {};

TEST_F(MatchJudgeTest, WinPercentFallsAtEachThreshold) {
    MatchJudge judge;
    struct Case {
        int trophies, percent;
    };
    // Each threshold belongs to the row it closes: 3 trophies still give 90, and 4 moves on to 80.
    // Counts past the last threshold get 50, and a negative count falls in the first row.
    for (Case c : {Case{0, 90}, Case{3, 90}, Case{4, 80}, Case{15, 80}, Case{16, 70}, Case{30, 70},
                   Case{31, 50}, Case{100000, 50}, Case{-5, 90}})
        EXPECT_EQ(judge.WinPercent(c.trophies), c.percent) << c.trophies << " trophies";
}

TEST_F(MatchJudgeTest, MismatchedTablesUseTheirCommonLengthAndClampPercents) {
    MatchJudge judge;
    // Three conditions but one percent leave a single usable row. Two trophies land in it and its
    // 140 is cut to 100; four trophies match no row and get the fallback.
    judge.listTrophyConditionResults = {3, 15, 30};
    judge.listWinPercentResults = {140};
    EXPECT_EQ(judge.WinPercent(2), 100);
    EXPECT_EQ(judge.WinPercent(4), MatchJudge::FALLBACK_WIN_PERCENT);
    judge.listTrophyConditionResults.clear();
    EXPECT_EQ(judge.WinPercent(0), MatchJudge::FALLBACK_WIN_PERCENT);
}

// Over many draws the win share sits near the table's percent.
TEST_F(MatchJudgeTest, DrawnOutcomesFollowTheWinChance) {
    MatchJudge judge;
    for (auto [trophies, percent] :
         {std::pair{3, 90}, std::pair{4, 80}, std::pair{30, 70}, std::pair{31, 50}}) {
        UserData::currentTrophy(trophies);
        int wins = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) wins += judge.GetRandomResult() ? 1 : 0;
        EXPECT_NEAR(100.0 * wins / draws, percent, 1.5) << trophies << " trophies";
    }
}

TEST_F(MatchJudgeTest, ScoresNeverTieAndStayInTheirRanges) {
    MatchJudge judge;
    // 31 trophies give an even chance, so the player is seen both as winner and as loser. The
    // lowest winner, 50, less the widest gap, 18, gives the lowest score of 32; the top winner,
    // 97, less a gap of 1, gives the best losing score of 96.
    UserData::currentTrophy(31);
    int minPlayer = 1000, maxPlayer = 0, minWin = 1000, maxLoss = 0, maxGap = 0, wins = 0;
    for (int i = 0; i < 50000; ++i) {
        MatchScores s = judge.DrawScores(false);
        ASSERT_NE(s.player, s.enemy);
        int winner = std::max(s.player, s.enemy);
        int gap = winner - std::min(s.player, s.enemy);
        ASSERT_GE(winner, MatchJudge::minPoint);
        ASSERT_LT(winner, MatchJudge::maxPoint);
        ASSERT_GE(gap, 1);
        ASSERT_LE(gap, 18);
        maxGap = std::max(maxGap, gap);
        minPlayer = std::min(minPlayer, s.player);
        maxPlayer = std::max(maxPlayer, s.player);
        if (s.isWin()) {
            ++wins;
            minWin = std::min(minWin, s.player);
        } else {
            maxLoss = std::max(maxLoss, s.player);
        }
    }
    EXPECT_EQ(minPlayer, 32);
    EXPECT_EQ(maxPlayer, 97);
    EXPECT_EQ(minWin, 50);
    EXPECT_EQ(maxLoss, 96);
    EXPECT_EQ(maxGap, 18);  // a gap of 18 is reachable
    EXPECT_GT(wins, 0);
}

TEST_F(MatchJudgeTest, ForcedWinWinsWhateverTheDraw) {
    MatchJudge judge;
    // With every percent at 0 an unforced draw can't win, so each win in the loop comes from the
    // forced flag alone.
    judge.listWinPercentResults = {0, 0, 0};
    judge.listTrophyConditionResults = {1000, 1000, 1000};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(judge.DrawScores(true).isWin());
        EXPECT_FALSE(judge.DrawScores(false).isWin());
    }
}

}  // namespace
