// RewardHub: the reward screens' calls into the service hub (the game
// logger and the ad wrapper). With no hub, an event is not logged, an
// interstitial's close action runs at once and a video rewards nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class RewardHub {
public:
    static void Log(std::string_view event);
    static void ShowInter(const std::string& placement, std::function<void()> actionClose);
    static void ShowVideo(const std::string& placement, const std::string& rewardType,
                          std::function<void()> rewarded);
    static void ShowCollapsibleBanner();
};
