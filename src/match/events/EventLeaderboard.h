// EventLeaderboard: the rules of an event's leaderboard — twenty-nine
// generated competitors and the player, sorted by score (equal scores keep
// their order), ranked from 1, with the ranked coin rewards.
#pragma once

#include <string>
#include <vector>

#include "match/events/FashionEventLeaderboardData.h"

class EventLeaderboard {
public:
    static constexpr int diamondRewardTop10 = 1000;  // ranks 1 to 11
    static constexpr int diamondRewardTop20 = 500;   // ranks 12 to 21
    static constexpr int maxCellCount = 30;
    static constexpr int minScore = 45;
    static constexpr int maxScore = 1580;  // exclusive
    static constexpr const char* DEFAULT_NAME = "Emma";

    struct Player {
        std::string name;
        int avatar = 0;
        int avatarBG = 0;
        int score = 0;
    };

    // The coins for a 1-based rank.
    static int RewardForRank(int rank);
    // The 29 competitors; names from a shuffled copy of `names` (a default
    // name when there are none), avatars and scores from the engine's
    // generator.
    static std::vector<UserLeaderboardInfo> GenerateRandomData(std::vector<std::string> names,
                                                               int iconCount, int backgroundCount);
    // The stored text's leaderboard brought up to date with the player:
    // generated when empty, the player's entry added when missing, then
    // sorted and ranked.
    static FashionEventLeaderboardData Refresh(const std::string& storedJson, const Player& player,
                                               const std::vector<std::string>& names, int iconCount,
                                               int backgroundCount);
    // Sorts by score, highest first, keeping the order of equal scores, and
    // sets ranks and rewards.
    static void Rank(FashionEventLeaderboardData& data);
    // The player's entry, or null.
    static const UserLeaderboardInfo* Owned(const FashionEventLeaderboardData& data);

    static std::string ToJson(const FashionEventLeaderboardData& data);
    // An empty or unreadable text gives an empty leaderboard.
    static FashionEventLeaderboardData FromJson(const std::string& text);
};
