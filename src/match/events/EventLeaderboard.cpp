/*
 * Builds, updates and ranks an event's leaderboard from stored JSON, keeping no state of its own.
 * Refresh is the main path: it parses the text, generates competitors if the list is empty,
 * overwrites the player's entry with current values and ranks the list. The caller saves the
 * result through ToJson, which lets the same competitors come back next time.
 */
#include "match/events/EventLeaderboard.h"

#include <algorithm>

#include "dolls/DollUtilities.h"
#include "json/RecordJson.h"
#include "log/Debug.h"
#include "runtime/Random.h"

// Rank 11 still pays 1000, rank 12 drops to 500, rank 21 is the last paid, and 22 or a rank below
// 1 gives 0.
int EventLeaderboard::RewardForRank(int rank) {
    if (rank >= 1 && rank <= 11) return diamondRewardTop10;
    if (rank >= 12 && rank <= 21) return diamondRewardTop20;
    return 0;
}

std::vector<UserLeaderboardInfo> EventLeaderboard::GenerateRandomData(
    std::vector<std::string> names, int iconCount, int backgroundCount) {
    // An empty list would make the modulo below divide by zero. With 10 names, cell 12 takes
    // names[2], so names repeat.
    if (names.empty()) names.push_back(DEFAULT_NAME);
    DollUtilities::Shuffle(names);
    std::vector<UserLeaderboardInfo> out;
    out.reserve(maxCellCount);
    for (int i = 0; i < maxCellCount - 1; ++i) {
        UserLeaderboardInfo info;
        info.name = names[static_cast<std::size_t>(i) % names.size()];
        info.avatar = engine::Random::Range(0, std::max(iconCount, 0));
        info.avatarBG = engine::Random::Range(0, std::max(backgroundCount, 0));
        info.score = engine::Random::Range(minScore, maxScore);
        out.push_back(std::move(info));
    }
    return out;
}

FashionEventLeaderboardData EventLeaderboard::Refresh(const std::string& storedJson,
                                                      const Player& player,
                                                      const std::vector<std::string>& names,
                                                      int iconCount, int backgroundCount) {
    FashionEventLeaderboardData data = FromJson(storedJson);
    if (data.listUserInfo.empty())
        data.listUserInfo = GenerateRandomData(names, iconCount, backgroundCount);
    auto owned = std::find_if(data.listUserInfo.begin(), data.listUserInfo.end(),
                              [](const UserLeaderboardInfo& u) { return u.isOwned; });
    if (owned == data.listUserInfo.end()) {
        UserLeaderboardInfo mine;
        mine.isOwned = true;
        data.listUserInfo.push_back(mine);
        // push_back can move the elements, so the iterator is taken again.
        owned = data.listUserInfo.end() - 1;
    }
    owned->score = player.score;
    owned->avatar = player.avatar;
    owned->avatarBG = player.avatarBG;
    owned->name = player.name;
    // Ranking comes after the new score is in, and owned must not be used past it, since sorting
    // moves entries.
    Rank(data);
    return data;
}

void EventLeaderboard::Rank(FashionEventLeaderboardData& data) {
    std::stable_sort(data.listUserInfo.begin(), data.listUserInfo.end(),
                     [](const UserLeaderboardInfo& a, const UserLeaderboardInfo& b) {
                         // Equal scores still get separate ranks: 900, 700, 700 become 1, 2 and 3.
                         return a.score > b.score;
                     });
    for (std::size_t k = 0; k < data.listUserInfo.size(); ++k) {
        data.listUserInfo[k].rank = static_cast<int>(k) + 1;
        data.listUserInfo[k].reward = RewardForRank(static_cast<int>(k) + 1);
    }
}

const UserLeaderboardInfo* EventLeaderboard::Owned(const FashionEventLeaderboardData& data) {
    for (const UserLeaderboardInfo& u : data.listUserInfo) {
        if (u.isOwned) return &u;
    }
    return nullptr;
}

std::string EventLeaderboard::ToJson(const FashionEventLeaderboardData& data) {
    return engine::ToJson(data);
}

FashionEventLeaderboardData EventLeaderboard::FromJson(const std::string& text) {
    FashionEventLeaderboardData data;
    if (text.empty()) return data;
    // A failed parse may have filled part of data, so a fresh object is returned.
    if (!engine::FromJson(text, data, "FashionEventLeaderboardData"))
        return FashionEventLeaderboardData{};
    return data;
}
