// TrophyRoadConfig: the authored trophy road ("Config/TrophyRoadConfig"):
// the cities and the reward nodes between them, each list ordered by its
// trophy condition from the highest (index 0, the top of the road) down to
// the lowest (the start of the road).
#pragma once

#include <string>
#include <vector>

enum class TrophyRoadRewardType : int {
    ticket = 0,
    coin = 1,
    necklace = 2,
    hat = 3,
    cushion = 4,
    earring = 5,
    eventMode = 6,
    dailySpin = 7,
    newAvatar = 8,
    decorMode = 9,
};

struct TrophyRoadUnlockReward {
    int trophyCondition = 10;
    std::string cityName;
    int diamondReward = 200;
    std::string animationName;  // the city's looping animation (a CityAnimation style)
    std::string citySprite;     // the city's picture

    template <class V>
    void Fields(V& v) {
        v("trophyCondition", trophyCondition);
        v("cityName", cityName);
        v("diamondReward", diamondReward);
        v("animationName", animationName);
        v("citySprite", citySprite);
    }
};

struct TrophyRoadNodeReward {
    int trophyCondition = 10;
    std::string rewardSprite;
    int rewardCount = 1;
    TrophyRoadRewardType rewardType = TrophyRoadRewardType::ticket;

    template <class V>
    void Fields(V& v) {
        v("trophyCondition", trophyCondition);
        v("rewardSprite", rewardSprite);
        v("rewardCount", rewardCount);
        v("rewardType", rewardType);
    }
};

struct TrophyRoadConfig {
    static constexpr const char* RESOURCE_PATH = "Config/TrophyRoadConfig";

    std::vector<TrophyRoadUnlockReward> listCityUnlocks;
    std::vector<TrophyRoadNodeReward> listNodeRewards;

    template <class V>
    void Fields(V& v) {
        v("listCityUnlocks", listCityUnlocks);
        v("listNodeRewards", listNodeRewards);
    }

    // A node's caption: the count for tickets and coins, else its kind.
    static std::string Caption(const TrophyRoadNodeReward& node);
    // Problems of an authored road (empty when sound): lists out of order,
    // a node at or below the lowest city.
    std::vector<std::string> Problems() const;
};
