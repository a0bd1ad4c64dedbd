// SettingsAnalytics: the service screens' events, through the service hub's
// logger; nothing is sent before the hub has made its logger.
#pragma once

#include <string_view>

class SettingsAnalytics {
public:
    static void Log(std::string_view event);
    static void Log(std::string_view event, std::string_view param, std::string_view value);
    static void Log(std::string_view event, std::string_view param, int value);
};
