/*
 * Supplies the text shown for a reward node and checks an authored road for ordering mistakes. The
 * check gathers every problem it finds as text and changes nothing, so the caller decides what to
 * do with a faulty road.
 */
#include "rewards/trophyroad/TrophyRoadConfig.h"

std::string TrophyRoadConfig::Caption(const TrophyRoadNodeReward& node) {
    switch (node.rewardType) {
        case TrophyRoadRewardType::ticket:
        case TrophyRoadRewardType::coin:
            return std::to_string(node.rewardCount);
        case TrophyRoadRewardType::necklace:
            return "Necklace";
        case TrophyRoadRewardType::hat:
            return "Accessory";
        case TrophyRoadRewardType::cushion:
            return "Cushion";
        case TrophyRoadRewardType::earring:
            return "Earring";
        case TrophyRoadRewardType::eventMode:
            return "Event Mode";
        case TrophyRoadRewardType::dailySpin:
            return "Daily Spin";
        case TrophyRoadRewardType::newAvatar:
            return "New Avatar";
        case TrophyRoadRewardType::decorMode:
            return "Decor Mode";
    }
    // Reached only when the stored number matches no enumerator; the switch has no default case,
    // so a compiler can warn when a new type is left out.
    return std::to_string(node.rewardCount);
}

std::vector<std::string> TrophyRoadConfig::Problems() const {
    std::vector<std::string> out;
    if (listCityUnlocks.empty()) out.push_back("the road has no city");
    // Neighbours must fall strictly, so conditions of 300, 100, 100 report city 2. An empty or
    // single-entry list passes the loop untouched.
    for (std::size_t i = 1; i < listCityUnlocks.size(); ++i) {
        if (listCityUnlocks[i].trophyCondition >= listCityUnlocks[i - 1].trophyCondition)
            out.push_back("city " + std::to_string(i) + " is not below the city before it");
    }
    for (std::size_t i = 1; i < listNodeRewards.size(); ++i) {
        if (listNodeRewards[i].trophyCondition >= listNodeRewards[i - 1].trophyCondition)
            out.push_back("node " + std::to_string(i) + " is not below the node before it");
    }
    // Guards back(), which is undefined on an empty list. The last city is the lowest only when
    // the order check above found nothing.
    if (!listCityUnlocks.empty()) {
        const int lowest = listCityUnlocks.back().trophyCondition;
        for (std::size_t i = 0; i < listNodeRewards.size(); ++i) {
            if (listNodeRewards[i].trophyCondition <= lowest)
                out.push_back("node " + std::to_string(i) + " is not above the lowest city");
        }
    }
    return out;
}
