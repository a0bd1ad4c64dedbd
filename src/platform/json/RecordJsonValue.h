// Record <-> nlohmann JSON value, for engine .cpp files that already work with
// nlohmann (a record embedded in a larger document). Same rules as
// RecordJson.h; the value read must be a JSON object.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "json/RecordJson.h"

namespace engine {

// The fields as a JSON object, in field order; strings are valid UTF-8, so
// dump() never throws on them.
nlohmann::ordered_json WriteRecordJsonValue(const RecordFields& fields);

// Fills the fields from an object; false (with a warning) when value is not one.
bool ReadRecordJsonValue(const nlohmann::ordered_json& value, std::string_view documentName,
                         const RecordFields& fields);
bool ReadRecordJsonValue(const nlohmann::json& value, std::string_view documentName,
                         const RecordFields& fields);

template <Record R>
nlohmann::ordered_json ToJsonValue(const R& record) {
    return WriteRecordJsonValue([&record](FieldVisitor& v) { const_cast<R&>(record).Fields(v); });
}

// Resets record to R{}, then fills it from value.
template <Record R, class Json>
requires std::same_as<Json, nlohmann::json> || std::same_as<Json, nlohmann::ordered_json>
bool FromJsonValue(const Json& value, R& record, std::string_view documentName) {
    record = R{};
    return ReadRecordJsonValue(value, documentName,
                               [&record](FieldVisitor& v) { record.Fields(v); });
}

}  // namespace engine
