#include "rewards/trophyroad/TrophySegment.h"

#include <algorithm>

#include "rewards/trophyroad/TrophyRoadConfig.h"

TrophySegment TrophySegment::Compute(const TrophyRoadConfig& config, int trophies,
                                     int previousCity) {
    TrophySegment s;
    const auto& cities = config.listCityUnlocks;
    const int count = static_cast<int>(cities.size());
    s.text = std::to_string(trophies) + "/0";
    if (count == 0) return s;

    int above = -1;  // the lowest city still above the count
    for (int i = count - 1; i >= 0; --i) {
        if (trophies < cities[i].trophyCondition) {
            above = i;
            break;
        }
    }

    if (above < 0) {
        // At or above the top city there is no next city: the bar stays full
        // at the top condition instead of reading before the list's start.
        s.isTop = true;
        s.cityIndex = std::clamp(previousCity, 0, count - 1);
        s.target = cities[0].trophyCondition;
        s.range = count > 1 ? std::max(1, cities[0].trophyCondition - cities[1].trophyCondition)
                            : std::max(1, cities[0].trophyCondition);
        s.processValue = s.range;
        s.fill = 1.0f;
        s.text = std::to_string(trophies) + "/" + std::to_string(s.target);
        return s;
    }

    // Below the lowest city (a road whose start is above 0) the segment runs
    // from 0 to the lowest city.
    const int current = above + 1;
    const int base = current < count ? cities[current].trophyCondition : 0;
    s.cityIndex = std::min(current, count - 1);
    s.target = cities[above].trophyCondition;
    s.range = std::max(1, s.target - base);
    s.processValue = trophies - base;
    s.fill =
        std::clamp(static_cast<float>(s.processValue) / static_cast<float>(s.range), 0.0f, 1.0f);
    s.text = std::to_string(trophies) + "/" + std::to_string(s.target);

    const auto& nodes = config.listNodeRewards;
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        const int condition = nodes[i].trophyCondition;
        if (trophies < condition && condition <= base + s.range) {
            s.hintNode = i;
            break;
        }
    }
    if (s.hintNode >= 0) {
        const TrophyRoadNodeReward& node = nodes[s.hintNode];
        s.hintText = node.rewardCount == 1 && node.rewardType != TrophyRoadRewardType::ticket
                         ? "   "
                         : std::to_string(node.rewardCount);
        s.hintX = 2.0f * BAR_HALF_WIDTH / static_cast<float>(s.range) *
                      static_cast<float>(node.trophyCondition - base) -
                  BAR_HALF_WIDTH;
    }
    return s;
}
