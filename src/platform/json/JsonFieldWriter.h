// JsonFieldWriter: the visitor that turns a record's fields into a JSON
// object, one member per field in the order the record lists them. Strings
// are made well-formed UTF-8 here, so the value can always be dumped.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "json/FieldWarnings.h"
#include "json/Record.h"

namespace engine {

class JsonFieldWriter final : public FieldVisitor {
public:
    // Fills `object` (made an empty object first); `path` is the record's
    // place in the document, used in warnings.
    JsonFieldWriter(nlohmann::ordered_json& object, FieldWarnings& warnings, std::string path = {});

    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, std::int64_t& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, double& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void Field(const char* name, std::vector<bool>& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Field(const char* name, std::vector<std::vector<int>>& value) override;
    void Field(const char* name, std::map<std::string, std::string>& value) override;
    void NestedRecord(const char* name, const std::function<void(FieldVisitor&)>& visit) override;
    void RecordList(const char* name, const RecordListAccess& list) override;
    using FieldVisitor::Field;

private:
    std::string PathOf(const char* name) const;
    nlohmann::ordered_json Number(const char* name, double value);

    nlohmann::ordered_json& object_;
    FieldWarnings& warnings_;
    std::string path_;
};

}  // namespace engine
