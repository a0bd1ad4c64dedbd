#include "json/RecordJson.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "json/JsonLimits.h"
#include "json/RecordJsonValue.h"
#include "json/Utf8.h"
#include "log/Debug.h"

namespace engine {

namespace {

void WarnUnreadable(std::string_view documentName, std::string_view reason) {
    std::string line(documentName);
    line += ": document ";
    line += reason;
    line += ", kept the default record";
    Debug::LogWarning(line);
}

// The parse tree of text, or none (with one warning) when text is not JSON.
// Documents are parsed into nlohmann::json, not ordered_json: the reader needs
// no order, and ordered_json's linear member lookup would make a document
// with a million members take minutes.
std::optional<nlohmann::json> Parse(std::string_view text, std::string_view documentName) {
    nlohmann::json document;
    if (std::string why = ParseBoundedJson(text, document, {MAX_DOCUMENT_DEPTH}); !why.empty()) {
        WarnUnreadable(documentName, why);
        return std::nullopt;
    }
    return document;
}

}  // namespace

std::string WriteRecordJson(const RecordFields& fields) {
    // The writer already repairs strings; the replace handler keeps dump()
    // from ever throwing all the same.
    return WriteRecordJsonValue(fields).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

bool ReadRecordJson(std::string_view text, std::string_view documentName,
                    const RecordFields& fields) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        WarnUnreadable(documentName, "is empty");
        return false;
    }
    // The parser takes a NUL byte for the end of the text and would accept
    // whatever junk follows it; valid JSON never holds one.
    if (text.find('\0') != std::string_view::npos) {
        WarnUnreadable(documentName, "holds a NUL byte");
        return false;
    }
    // The parser refuses ill-formed UTF-8 outright; one bad byte in a doll's
    // name should not cost the whole save, so bad bytes become U+FFFD.
    std::string repaired;
    const bool isValidUtf8 = IsValidUtf8(text);
    if (!isValidUtf8) {
        repaired = ReplaceInvalidUtf8(text);
        text = repaired;
    }
    const std::optional<nlohmann::json> document = Parse(text, documentName);
    if (!document) return false;
    if (!isValidUtf8 && document->is_object()) {
        Debug::LogWarning(std::string(documentName) +
                          ": document holds invalid UTF-8, bad bytes replaced by U+FFFD");
    }
    return ReadRecordJsonValue(*document, documentName, fields);
}

}  // namespace engine
