// JsonLimits: the one way to parse JSON that comes from outside the program
// (driver lines, remote values, stored documents, settings and content
// files). The parser itself does not recurse, but copying, printing and
// freeing a parsed value do, so a value nested a hundred thousand levels deep
// would overflow the stack long after it was read; it is refused while
// parsing instead. Messages about bad text quote only a short prefix of it.
//
//     nlohmann::json value;
//     if (std::string why = ParseBoundedJson(text, value); !why.empty()) warn("file " + why);
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Nothing the game reads or writes is anywhere near this deep.
constexpr int MAX_JSON_DEPTH = 256;

struct JsonLimits {
    int maxDepth = MAX_JSON_DEPTH;
    // Members of one object; 0: no limit. Ordered values look members up one
    // by one, so their readers bound this to keep parsing from going quadratic.
    std::size_t maxMembers = 0;
};

// Parses the whole of text into out. Returns "" on success, else why the text
// was refused, to follow its name: "is not JSON (...)", "is nested deeper
// than 256 levels". out is left null on failure.
std::string ParseBoundedJson(std::string_view text, nlohmann::json& out, JsonLimits limits = {});
std::string ParseBoundedJson(std::string_view text, nlohmann::ordered_json& out,
                             JsonLimits limits = {});

// At most maxLength bytes of text (cut on a UTF-8 boundary), with "..." when
// something was cut: for quoting outside text in a log line or an answer.
std::string ShortPrefix(std::string_view text, std::size_t maxLength = 80);

}  // namespace engine
