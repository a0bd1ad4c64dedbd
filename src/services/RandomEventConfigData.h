// RandomEventConfigData: the topic list a random match draws from, one
// LevelEventType number per entry (-1 random). RemoteConfigController starts
// it at ten randoms and may replace it from the "level_event_config" text,
// whose form is {"listLevelEvents":[-1,-1,5]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FashionEventConfig.h"

struct RandomEventConfigData {
    static constexpr int DEFAULT_COUNT = 10;

    // LevelEventType values, stored as their numbers.
    std::vector<int> listLevelEvents =
        std::vector<int>(DEFAULT_COUNT, static_cast<int>(LevelEventType::random));

    LevelEventType EventAt(std::size_t index) const {
        return static_cast<LevelEventType>(listLevelEvents.at(index));
    }

    std::string ToJson() const;
    // The record in `text`, or none (with the reason in *why) when it is not
    // an object whose "listLevelEvents" holds only LevelEventType numbers.
    static std::optional<RandomEventConfigData> Parse(std::string_view text,
                                                      std::string* why = nullptr);
    static bool IsLevelEventType(long long value);

    template <class V>
    void Fields(V& v) {
        v("listLevelEvents", listLevelEvents);
    }
};
