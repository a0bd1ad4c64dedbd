#include "json/Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

struct Utf8Case {
    std::string bytes;
    bool isValid;
};

// The repair must agree with the JSON parser: what it keeps, the parser
// accepts; what it replaces, the parser would have refused.
TEST(Utf8, AgreesWithTheJsonParser) {
    const std::vector<Utf8Case> cases = {
        {"plain", true},
        {"\xC3\xA9", true},           // U+00E9
        {"\xE2\x82\xAC", true},       // U+20AC
        {"\xF0\x9F\x98\x80", true},   // U+1F600
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xED\x9F\xBF", true},       // U+D7FF, just below the surrogates
        {"\xEF\xBF\xBF", true},       // U+FFFF
        {"\x80", false},              // a lone continuation byte
        {"\xC1\xBF", false},          // overlong
        {"\xC0\x80", false},          // overlong NUL
        {"\xE0\x9F\xBF", false},      // overlong three-byte
        {"\xF0\x8F\xBF\xBF", false},  // overlong four-byte
        {"\xED\xA0\x80", false},      // surrogate U+D800
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\xE2\x82", false},  // cut short
        {"\xF0\x9F\x98", false},
        {"\xC3"
         "a",
         false},  // continuation missing
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(engine::IsValidUtf8(c.bytes), c.isValid);
        EXPECT_EQ(nlohmann::json::accept("\"" + c.bytes + "\""), c.isValid);
        const std::string repaired = engine::ReplaceInvalidUtf8(c.bytes);
        EXPECT_TRUE(nlohmann::json::accept("\"" + repaired + "\""));
        if (c.isValid) {
            EXPECT_EQ(repaired, c.bytes);
        } else {
            EXPECT_NE(repaired.find("\xEF\xBF\xBD"), std::string::npos);
        }
    }
}

}  // namespace
