// ServiceCalls: the doll and reward screens' one way to the service hub —
// analytics, rewarded videos, interstitials, the banner, the tunables — and
// to the coin notice. With no hub (a test, a screen built alone) a log call
// does nothing, a video never rewards and the tunables are the compiled ones.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/DollConfigValues.h"

class ServiceCalls {
public:
    static void Log(std::string_view event);
    static void Log(std::string_view event, std::string_view param, std::string_view value);
    static void Log(std::string_view event, std::string_view param, int value);
    static void Log(std::string_view event, std::string_view param1, std::string_view value1,
                    std::string_view param2, std::string_view value2, std::string_view param3,
                    std::string_view value3);
    static void LogOnlyOne(std::string_view event);
    static void LogCurrencyEarn(int value);

    // `rewarded` runs once, only when the video was watched to its end.
    static void ShowVideo(const std::string& placement, const std::string& rewardType,
                          std::function<void()> rewarded);
    // `closed` runs when the ad closes, or at once when there is no ad layer.
    static void ShowInter(const std::string& placement, std::function<void()> closed);
    static void ShowBanner();

    // The tunables as the hub holds them, else the compiled defaults.
    static const DollConfigValues& Config();
    static bool HasRemoteValues();

    // Credits coins through the coin notice; stored at once even with no
    // notice on screen.
    static void GrantCoins(int value);
};
