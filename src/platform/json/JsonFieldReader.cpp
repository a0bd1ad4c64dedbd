#include "json/JsonFieldReader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Conversions from a JSON value to a field's type; none when the value does
// not fit the type exactly (a fraction for an int, an int out of range).

template <class Json>
std::optional<bool> ToBool(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.template get<bool>();
}

template <class Json>
std::optional<std::int64_t> ToInt64(const Json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.template get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto raw = value.template get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(raw);
    }
    if (value.is_number_float()) {
        // A whole number written with a fraction part or exponent (2.0, 1e3)
        // is still that integer.
        const double raw = value.template get<double>();
        if (!std::isfinite(raw) || std::trunc(raw) != raw) return std::nullopt;
        if (raw < -0x1p63 || raw >= 0x1p63) return std::nullopt;
        return static_cast<std::int64_t>(raw);
    }
    return std::nullopt;
}

template <class Json>
std::optional<int> ToInt(const Json& value) {
    const auto wide = ToInt64(value);
    if (!wide || *wide < std::numeric_limits<int>::min() ||
        *wide > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

template <class Json>
std::optional<double> ToDouble(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double raw = value.template get<double>();
    if (!std::isfinite(raw)) return std::nullopt;
    return raw;
}

template <class Json>
std::optional<float> ToFloat(const Json& value) {
    const auto wide = ToDouble(value);
    // Anything below FLT_MAX plus half a unit rounds to a finite float
    // (the shortest text of FLT_MAX reads as a double just above it).
    if (!wide || std::fabs(*wide) >= 0x1.ffffffp127) return std::nullopt;
    return static_cast<float>(*wide);
}

template <class Json>
std::optional<std::string> ToString(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.template get_ref<const std::string&>();
}

// A list converts only as a whole: one bad element and the field keeps its
// default, so a half-read list never replaces a good one.
template <class T, class Json, class Convert>
std::optional<std::vector<T>> ToList(const Json& value, Convert convert) {
    if (!value.is_array()) return std::nullopt;
    std::vector<T> list;
    list.reserve(value.size());
    for (const Json& element : value) {
        auto converted = convert(element);
        if (!converted) return std::nullopt;
        list.push_back(std::move(*converted));
    }
    return list;
}

template <class Json>
std::optional<std::map<std::string, std::string>> ToStringMap(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    std::map<std::string, std::string> map;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!it->is_string()) return std::nullopt;
        map.emplace(it.key(), it->template get_ref<const std::string&>());
    }
    return map;
}

}  // namespace

template <class Json>
JsonFieldReader<Json>::JsonFieldReader(const Json& object, FieldWarnings& warnings,
                                       std::string path)
    : object_(object), warnings_(warnings), path_(std::move(path)) {}

template <class Json>
const Json* JsonFieldReader<Json>::Find(const char* name) const {
    const auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
}

template <class Json>
std::string JsonFieldReader<Json>::PathOf(const char* name) const {
    return path_.empty() ? std::string(name) : path_ + "." + name;
}

template <class Json>
void JsonFieldReader<Json>::WarnWrongType(std::string_view path, std::string_view expected) {
    std::string problem = "has the wrong type (expected ";
    problem += expected;
    problem += "), kept default";
    warnings_.Warn(path, problem);
}

template <class Json>
template <class T, class Convert>
void JsonFieldReader<Json>::Read(const char* name, T& value, std::string_view expected,
                                 Convert convert) {
    const Json* member = Find(name);
    if (member == nullptr) return;
    auto converted = convert(*member);
    if (!converted) {
        WarnWrongType(PathOf(name), expected);
        return;
    }
    value = std::move(*converted);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, bool& value) {
    Read(name, value, "bool", ToBool<Json>);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, int& value) {
    Read(name, value, "int", ToInt<Json>);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::int64_t& value) {
    Read(name, value, "int64", ToInt64<Json>);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, float& value) {
    Read(name, value, "float", ToFloat<Json>);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, double& value) {
    Read(name, value, "double", ToDouble<Json>);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::string& value) {
    Read(name, value, "string", ToString<Json>);
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::vector<int>& value) {
    Read(name, value, "list of int", [](const Json& v) { return ToList<int>(v, ToInt<Json>); });
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::vector<float>& value) {
    Read(name, value, "list of float",
         [](const Json& v) { return ToList<float>(v, ToFloat<Json>); });
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::vector<bool>& value) {
    Read(name, value, "list of bool", [](const Json& v) { return ToList<bool>(v, ToBool<Json>); });
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::vector<std::string>& value) {
    Read(name, value, "list of string",
         [](const Json& v) { return ToList<std::string>(v, ToString<Json>); });
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::vector<std::vector<int>>& value) {
    const auto toRow = [](const Json& row) { return ToList<int>(row, ToInt<Json>); };
    Read(name, value, "list of lists of int",
         [&](const Json& v) { return ToList<std::vector<int>>(v, toRow); });
}

template <class Json>
void JsonFieldReader<Json>::Field(const char* name, std::map<std::string, std::string>& value) {
    Read(name, value, "object of strings", ToStringMap<Json>);
}

template <class Json>
void JsonFieldReader<Json>::NestedRecord(const char* name,
                                         const std::function<void(FieldVisitor&)>& visit) {
    const Json* member = Find(name);
    if (member == nullptr) return;
    if (!member->is_object()) {
        WarnWrongType(PathOf(name), "object");
        return;
    }
    JsonFieldReader reader(*member, warnings_, PathOf(name));
    visit(reader);
}

template <class Json>
void JsonFieldReader<Json>::RecordList(const char* name, const RecordListAccess& list) {
    const Json* member = Find(name);
    if (member == nullptr) return;
    if (!member->is_array()) {
        WarnWrongType(PathOf(name), "list of objects");
        return;
    }
    // The document's list replaces the default one, and each element starts
    // from the element type's defaults, not from a default element that
    // happened to sit at the same index.
    list.resize(0);
    list.resize(member->size());
    for (std::size_t i = 0; i < member->size(); ++i) {
        const Json& element = (*member)[i];
        const std::string path = PathOf(name) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            WarnWrongType(path, "object");
            continue;
        }
        JsonFieldReader reader(element, warnings_, path);
        list.visitElement(i, reader);
    }
}

template class JsonFieldReader<nlohmann::json>;
template class JsonFieldReader<nlohmann::ordered_json>;

}  // namespace engine
