// DressUpLog: what the dressing screens report — analytics events through
// the service hub's logger (nothing when there is no hub), and sounds and
// music by their number in the sound table.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DressUpLog {
public:
    static void Event(std::string_view name);
    static void Event(std::string_view name, std::string_view param, std::string_view value);
    static void Event(std::string_view name,
                      const std::vector<std::pair<std::string, std::string>>& params);
    static void Sound(int index);
    static void Music(int index);
};
