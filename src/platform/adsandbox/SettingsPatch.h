// SettingsPatch: checks a driver request's settings patch against the
// settings record it would change, so that a bad request is refused whole
// instead of half applied. Shared by both sandbox networks' "ads" commands.
#pragma once

#include <string>

#include "automation/Driver.h"
#include "json/RecordJsonValue.h"

namespace engine::adsandbox {

using Json = Driver::Json;

// Why `patch` does not fit `current` (a record written as JSON), or empty.
inline std::string Misfit(const Json& current, const Json& patch, const std::string& path) {
    if (current.is_object()) {
        if (!patch.is_object()) return "\"" + path + "\" must be an object";
        for (const auto& [key, value] : patch.items()) {
            auto it = current.find(key);
            if (it == current.end()) return "unknown setting \"" + path + "." + key + "\"";
            if (auto why = Misfit(*it, value, path + "." + key); !why.empty()) return why;
        }
        return {};
    }
    if (current.is_boolean() && !patch.is_boolean())
        return "\"" + path + "\" must be true or false";
    if (current.is_number_integer() && !patch.is_number_integer())
        return "\"" + path + "\" must be a whole number";
    if (current.is_number() && !patch.is_number()) return "\"" + path + "\" must be a number";
    if (current.is_string() && !patch.is_string()) return "\"" + path + "\" must be a text";
    if (current.is_array()) {
        if (!patch.is_array()) return "\"" + path + "\" must be a list";
        for (const auto& element : patch) {
            if (!element.is_string()) return "\"" + path + "\" must be a list of texts";
        }
    }
    return {};
}

// A whole number too big for its field would be dropped with a warning;
// the driver refuses it instead. Reads the patch into a copy and compares.
template <class R>
std::string OutOfRange(R record, const Json& patch) {
    ReadRecordJsonValue(patch, "ads set", [&](FieldVisitor& v) { record.Fields(v); });
    const Json back = ToJsonValue(record);
    for (const auto& [key, value] : patch.items()) {
        if (value.is_number_integer() && back[key] != value)
            return "\"" + key + "\" is out of range";
    }
    return {};
}

}  // namespace engine::adsandbox
