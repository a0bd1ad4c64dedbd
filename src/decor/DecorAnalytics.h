// DecorAnalytics: the decor screens' analytics events, through the service
// hub's game logger; nothing when the hub is not up (tests of a screen).
#pragma once

#include <string_view>

class DecorAnalytics {
public:
    static void Log(std::string_view event);
    static void Log(std::string_view event, std::string_view param, std::string_view value);
    static void LogUnlockItem(std::string_view category, std::string_view item);
    // Logged once per install.
    static void LogOnce(std::string_view event);
};
