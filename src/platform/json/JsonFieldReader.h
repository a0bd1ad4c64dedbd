// JsonFieldReader: the visitor that fills a record's fields from a JSON
// object. A missing member leaves the field alone (the caller reset the
// record to its defaults); a member of the wrong type leaves it alone too and
// is reported; members the record does not list are ignored.
// Json is nlohmann::json (documents parsed from text) or nlohmann::ordered_json.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "json/FieldWarnings.h"
#include "json/Record.h"

namespace engine {

template <class Json>
class JsonFieldReader final : public FieldVisitor {
public:
    // `object` must be a JSON object and outlive the reader; `path` is the
    // record's place in the document, used in warnings.
    JsonFieldReader(const Json& object, FieldWarnings& warnings, std::string path = {});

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
    const Json* Find(const char* name) const;
    std::string PathOf(const char* name) const;
    void WarnWrongType(std::string_view path, std::string_view expected);
    template <class T, class Convert>
    void Read(const char* name, T& value, std::string_view expected, Convert convert);

    const Json& object_;
    FieldWarnings& warnings_;
    std::string path_;
};

extern template class JsonFieldReader<nlohmann::json>;
extern template class JsonFieldReader<nlohmann::ordered_json>;

}  // namespace engine
