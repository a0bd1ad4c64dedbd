/*
 * Compares the trophy count with two stored claimed ranks, one for nodes and one for cities, and
 * pays the entries above them. Pay writes the balances and ranks through UserData and returns a
 * record of each payment for display. The done checks read the same ranks, so they reflect a
 * payment only after Pay has run, while the unlock notice depends on the trophy count alone.
 */
#include "rewards/trophyroad/TrophyRoadPayout.h"

#include <algorithm>

#include "core/UserData.h"

TrophyRoadPayout TrophyRoadPayout::Pay(const TrophyRoadConfig& config, int trophies) {
    TrophyRoadPayout out;
    const int nodeCount = static_cast<int>(config.listNodeRewards.size());
    // Read once before the loop, so the ranks stored during it do not affect which nodes qualify.
    const int claimedNode = UserData::trophyRoadNodeClaimedIndex();
    // The lists run from highest to lowest, so walking backwards pays the lowest first and the
    // stored rank climbs. In a list of 5, index 4 has rank 0 and index 0 has rank 4.
    for (int i = nodeCount - 1; i >= 0; --i) {
        const TrophyRoadNodeReward& node = config.listNodeRewards[i];
        const int rank = nodeCount - 1 - i;
        if (rank <= claimedNode || trophies < node.trophyCondition) continue;
        UserData::trophyRoadNodeClaimedIndex(rank);
        Paid p{false, i, rank, 0, node.rewardType, 0};
        switch (node.rewardType) {
            case TrophyRoadRewardType::ticket:
                UserData::ticket(UserData::ticket() + node.rewardCount);
                p.amount = node.rewardCount;
                break;
            case TrophyRoadRewardType::coin:
                UserData::coin(UserData::coin() + node.rewardCount);
                p.amount = node.rewardCount;
                break;
            case TrophyRoadRewardType::newAvatar:
                // With no locked avatar left the amount stays 0, yet the node is still claimed and
                // listed.
                if (UserData::countLockedAvatar() > 0) {
                    UserData::countLockedAvatar(UserData::countLockedAvatar() - 1);
                    p.amount = 1;
                }
                break;
            // The other types change no balance here; the claimed rank and the entry with amount 0
            // are their only result.
            default:
                break;
        }
        p.flyingPictures = std::clamp(node.rewardCount, 0, MAX_FLYING_PICTURES);
        out.paid.push_back(p);
    }

    const int cityCount = static_cast<int>(config.listCityUnlocks.size());
    const int claimedCity = UserData::trophyRoadCityClaimedIndex();
    for (int c = cityCount - 1; c >= 0; --c) {
        const TrophyRoadUnlockReward& city = config.listCityUnlocks[c];
        const int rank = cityCount - 1 - c;
        if (rank <= claimedCity || trophies < city.trophyCondition) continue;
        UserData::trophyRoadCityClaimedIndex(rank);
        // The city's diamondReward goes into the coin balance, which is why its entry carries the
        // coin type.
        UserData::coin(UserData::coin() + city.diamondReward);
        out.paid.push_back(Paid{true, c, rank, city.diamondReward, TrophyRoadRewardType::coin,
                                std::clamp(city.diamondReward, 0, MAX_FLYING_PICTURES)});
    }
    return out;
}

bool TrophyRoadPayout::IsNodeDone(const TrophyRoadConfig& config, int index, int trophies) {
    const int count = static_cast<int>(config.listNodeRewards.size());
    if (index < 0 || index >= count) return false;
    // Both conditions are needed: if the trophy count falls below a paid node, it stops showing as
    // done, though its claimed rank still prevents a second payment.
    return count - 1 - index <= UserData::trophyRoadNodeClaimedIndex() &&
           trophies >= config.listNodeRewards[index].trophyCondition;
}

bool TrophyRoadPayout::IsCityDone(const TrophyRoadConfig& config, int index, int trophies) {
    const int count = static_cast<int>(config.listCityUnlocks.size());
    if (index < 0 || index >= count) return false;
    return count - 1 - index <= UserData::trophyRoadCityClaimedIndex() &&
           trophies >= config.listCityUnlocks[index].trophyCondition;
}

int TrophyRoadPayout::FindUnlockNotice(const TrophyRoadConfig& config, int trophies) {
    for (int i = static_cast<int>(config.listNodeRewards.size()) - 1; i >= 0; --i) {
        const TrophyRoadNodeReward& node = config.listNodeRewards[i];
        if (node.trophyCondition != trophies) continue;
        switch (node.rewardType) {
            case TrophyRoadRewardType::ticket:
            case TrophyRoadRewardType::coin:
            case TrophyRoadRewardType::newAvatar:
                // Continues the for loop, not the switch, so another node with the same condition
                // can still match.
                continue;
            default:
                return i;
        }
    }
    return -1;
}
