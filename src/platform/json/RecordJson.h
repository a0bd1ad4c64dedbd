// Record <-> JSON text. A stored document is a JSON object keyed by field
// name, written in the record's field order. Reading fails soft: a missing
// field keeps its default, a field of the wrong type keeps its default and is
// warned about (naming the document and the field), unknown members are
// ignored, and an empty or unreadable document leaves the default record.
//
//     std::string text = engine::ToJson(saveGame);
//     engine::FromJson(text, saveGame, "SaveGameData");
//
// The JSON library stays out of this header; RecordJsonValue.h offers the
// same mapping on nlohmann values for .cpp files that already use them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "json/Record.h"

namespace engine {

// A record's field list, in the form the (non-template) reader and writer take.
using RecordFields = std::function<void(FieldVisitor&)>;

// Documents nested deeper than this are refused as unreadable, so that a
// hostile document cannot exhaust memory or the stack.
constexpr int MAX_DOCUMENT_DEPTH = 256;  // the same as MAX_JSON_DEPTH

// Compact JSON of the fields. Floats are written so that they read back
// equal; NaN and infinity become null (and are warned about). Strings that
// are not valid UTF-8 have their bad bytes replaced by U+FFFD.
std::string WriteRecordJson(const RecordFields& fields);

// Fills the fields from text (the caller has reset them to their defaults).
// Returns false, with one warning naming the document, when the text is not a
// JSON object; true otherwise, even if some fields kept their default.
bool ReadRecordJson(std::string_view text, std::string_view documentName,
                    const RecordFields& fields);

template <Record R>
std::string ToJson(const R& record) {
    // The field list serves reading and writing, so it takes references; the
    // writer only reads through them.
    return WriteRecordJson([&record](FieldVisitor& v) { const_cast<R&>(record).Fields(v); });
}

// Resets record to R{}, then fills it from text (see ReadRecordJson).
template <Record R>
bool FromJson(std::string_view text, R& record, std::string_view documentName) {
    record = R{};
    return ReadRecordJson(text, documentName, [&record](FieldVisitor& v) { record.Fields(v); });
}

}  // namespace engine
