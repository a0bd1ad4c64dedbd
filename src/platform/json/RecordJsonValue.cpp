/*
 * Runs a record's field list against a nlohmann value, in either direction. The two public readers
 * share one template, so json and ordered_json follow the same rules. The fields callback drives
 * the walk and the visitor passed to it does the work, with a FieldWarnings made afresh for the
 * call.
 */
#include "json/RecordJsonValue.h"

#include <string>

#include "json/FieldWarnings.h"
#include "json/JsonFieldReader.h"
#include "json/JsonFieldWriter.h"
#include "log/Debug.h"

namespace engine {

namespace {

template <class Json>
bool ReadObject(const Json& value, std::string_view documentName, const RecordFields& fields) {
    if (!value.is_object()) {
        Debug::LogWarning(std::string(documentName) +
                          ": document is not a JSON object, kept the default record");
        return false;
    }
    FieldWarnings warnings(documentName);
    JsonFieldReader<Json> reader(value, warnings);
    fields(reader);
    // True whatever the fields found: a value that is not an object is the one failure reported
    // here.
    return true;
}

}  // namespace

nlohmann::ordered_json WriteRecordJsonValue(const RecordFields& fields) {
    nlohmann::ordered_json object;
    FieldWarnings warnings("record JSON");
    JsonFieldWriter writer(object, warnings);
    fields(writer);
    return object;
}

bool ReadRecordJsonValue(const nlohmann::ordered_json& value, std::string_view documentName,
                         const RecordFields& fields) {
    return ReadObject(value, documentName, fields);
}

bool ReadRecordJsonValue(const nlohmann::json& value, std::string_view documentName,
                         const RecordFields& fields) {
    return ReadObject(value, documentName, fields);
}

}  // namespace engine
