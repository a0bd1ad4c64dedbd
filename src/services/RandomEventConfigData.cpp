#include "services/RandomEventConfigData.h"

#include <nlohmann/json.hpp>

#include "json/JsonLimits.h"
#include "json/RecordJson.h"

std::string RandomEventConfigData::ToJson() const {
    return engine::ToJson(*this);
}

bool RandomEventConfigData::IsLevelEventType(long long value) {
    return value >= static_cast<int>(LevelEventType::random) &&
           value <= static_cast<int>(LevelEventType::india);
}

std::optional<RandomEventConfigData> RandomEventConfigData::Parse(std::string_view text,
                                                                  std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<RandomEventConfigData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Strict on purpose: the general record reader would keep the default
    // list for a member of the wrong type, and a bad topic number would
    // reach the topic lookup of a match.
    // Bounded: the text comes from the server or the store, and a list nested
    // a hundred thousand deep would overflow the stack when quoted below.
    nlohmann::json document;
    if (std::string bad = engine::ParseBoundedJson(text, document); !bad.empty())
        return fail("it " + bad);
    if (!document.is_object()) return fail("not a JSON object");
    auto list = document.find("listLevelEvents");
    if (list == document.end() || !list->is_array())
        return fail("\"listLevelEvents\" is not a list");
    RandomEventConfigData record;
    record.listLevelEvents.clear();
    for (const auto& entry : *list) {
        if (!entry.is_number_integer() || !IsLevelEventType(entry.get<long long>())) {
            return fail("\"listLevelEvents\" holds " + engine::ShortPrefix(entry.dump(), 40) +
                        ", not a level event number (-1 to 8)");
        }
        record.listLevelEvents.push_back(entry.get<int>());
    }
    return record;
}
