#include "json/JsonFieldWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "json/Utf8.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The double whose shortest text is the float's shortest text (0.1f is
// written "0.1", not "0.10000000149011612"). Falls back to the exact value
// in the rare case where decimal -> double -> float would round differently,
// so the reader's float(double) always gives the float back.
double FloatForJson(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    const auto read = std::from_chars(text, written.ptr, shortest);
    if (written.ec != std::errc{} || read.ec != std::errc{} ||
        static_cast<float>(shortest) != value) {
        return static_cast<double>(value);
    }
    return shortest;
}

Json String(const std::string& value) {
    return IsValidUtf8(value) ? Json(value) : Json(ReplaceInvalidUtf8(value));
}

}  // namespace

JsonFieldWriter::JsonFieldWriter(Json& object, FieldWarnings& warnings, std::string path)
    : object_(object), warnings_(warnings), path_(std::move(path)) {
    object_ = Json::object();
}

std::string JsonFieldWriter::PathOf(const char* name) const {
    return path_.empty() ? std::string(name) : path_ + "." + name;
}

// JSON has no NaN or infinity: such a value is written as null (the reader
// then keeps the field's default) and reported.
Json JsonFieldWriter::Number(const char* name, double value) {
    if (std::isfinite(value)) return Json(value);
    warnings_.Warn(PathOf(name), "is not a finite number, written as null");
    return Json(nullptr);
}

void JsonFieldWriter::Field(const char* name, bool& value) {
    object_[name] = value;
}
void JsonFieldWriter::Field(const char* name, int& value) {
    object_[name] = value;
}
void JsonFieldWriter::Field(const char* name, std::int64_t& value) {
    object_[name] = value;
}

void JsonFieldWriter::Field(const char* name, float& value) {
    object_[name] = std::isfinite(value) ? Json(FloatForJson(value)) : Number(name, value);
}

void JsonFieldWriter::Field(const char* name, double& value) {
    object_[name] = Number(name, value);
}
void JsonFieldWriter::Field(const char* name, std::string& value) {
    object_[name] = String(value);
}
void JsonFieldWriter::Field(const char* name, std::vector<int>& value) {
    object_[name] = value;
}

void JsonFieldWriter::Field(const char* name, std::vector<float>& value) {
    Json list = Json::array();
    bool warned = false;
    for (float element : value) {
        if (std::isfinite(element)) {
            list.push_back(FloatForJson(element));
            continue;
        }
        list.push_back(nullptr);
        if (!warned)
            warnings_.Warn(PathOf(name), "holds a number that is not finite, written as null");
        warned = true;
    }
    object_[name] = std::move(list);
}

void JsonFieldWriter::Field(const char* name, std::vector<bool>& value) {
    Json list = Json::array();
    for (bool element : value) list.push_back(element);
    object_[name] = std::move(list);
}

void JsonFieldWriter::Field(const char* name, std::vector<std::string>& value) {
    Json list = Json::array();
    for (const std::string& element : value) list.push_back(String(element));
    object_[name] = std::move(list);
}

void JsonFieldWriter::Field(const char* name, std::vector<std::vector<int>>& value) {
    Json list = Json::array();
    for (const std::vector<int>& row : value) list.push_back(row);
    object_[name] = std::move(list);
}

void JsonFieldWriter::Field(const char* name, std::map<std::string, std::string>& value) {
    Json members = Json::object();
    for (const auto& [key, text] : value) {
        // Two keys can only collide after repair of invalid UTF-8; the
        // first one wins.
        const Json keyText = String(key);
        members.emplace(keyText.get_ref<const std::string&>(), String(text));
    }
    object_[name] = std::move(members);
}

void JsonFieldWriter::NestedRecord(const char* name,
                                   const std::function<void(FieldVisitor&)>& visit) {
    Json nested;
    JsonFieldWriter writer(nested, warnings_, PathOf(name));
    visit(writer);
    object_[name] = std::move(nested);
}

void JsonFieldWriter::RecordList(const char* name, const RecordListAccess& list) {
    Json elements = Json::array();
    const std::size_t size = list.size();
    for (std::size_t i = 0; i < size; ++i) {
        Json element;
        JsonFieldWriter writer(element, warnings_, PathOf(name) + "[" + std::to_string(i) + "]");
        list.visitElement(i, writer);
        elements.push_back(std::move(element));
    }
    object_[name] = std::move(elements);
}

}  // namespace engine
