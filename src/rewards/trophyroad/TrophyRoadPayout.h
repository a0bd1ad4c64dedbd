// TrophyRoadPayout: what the trophy road pays when it is opened — every node
// and city reached since the last opening, each once. Ranks count from the
// lowest entry (0 up); the stored claimed indices are the highest ranks
// paid. The lowest city counts as claimed from the start; the lowest node
// does not. Everything is stored here, before any flight is drawn.
#pragma once

#include <vector>

#include "rewards/trophyroad/TrophyRoadConfig.h"

struct TrophyRoadPayout {
    static constexpr int MAX_FLYING_PICTURES = 6;

    struct Paid {
        bool isCity = false;
        int index = 0;  // into its list
        int rank = 0;
        int amount = 0;  // coins or tickets; 1 for an avatar, 0 for an unlock notice
        TrophyRoadRewardType type = TrophyRoadRewardType::coin;
        int flyingPictures = 0;  // min(amount, 6)
    };

    std::vector<Paid> paid;  // nodes lowest first, then cities lowest first
    bool hasReward() const { return !paid.empty(); }

    // Pays what `trophies` reaches and is not claimed yet.
    static TrophyRoadPayout Pay(const TrophyRoadConfig& config, int trophies);

    // Whether node / city `index` is reached and was paid (now or before).
    static bool IsNodeDone(const TrophyRoadConfig& config, int index, int trophies);
    static bool IsCityDone(const TrophyRoadConfig& config, int index, int trophies);

    // The post-match notice: the item or mode node (not ticket, coin or
    // avatar) whose condition is exactly `trophies`; -1 when none.
    static int FindUnlockNotice(const TrophyRoadConfig& config, int trophies);
};
