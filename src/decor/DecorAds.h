// DecorAds: the rewarded videos that unlock decor items, photo slots and
// background slots, asked of the service hub's ad wrapper. The reward runs
// at most once and only when the video was watched; with no ad layer
// nothing is granted. Tests install their own answer.
#pragma once

#include <functional>
#include <string>

class DecorAds {
public:
    using Shower = std::function<void(const std::string& placement, const std::string& rewardType,
                                      std::function<void()> rewarded)>;

    static void ShowVideo(const std::string& placement, const std::string& rewardType,
                          std::function<void()> rewarded);
    // Replaces the ad wrapper (tests); an empty one puts it back.
    static void Install(Shower shower);
};
