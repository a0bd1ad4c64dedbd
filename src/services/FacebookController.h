// FacebookController: the plug-in set's social-analytics wrapper, a kept
// single instance. This game sends nothing through it: every call is
// accepted and does nothing, so callers may call it freely.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/Singleton.h"

class FacebookController : public engine::PluginSingleton<FacebookController> {
public:
    void LogEvent(std::string_view /*eventName*/) {}
    void LogEvent(std::string_view /*eventName*/, double /*valueToSum*/) {}
    void LogEvent(std::string_view /*eventName*/, const std::map<std::string, std::string>& /*params*/) {}
};
