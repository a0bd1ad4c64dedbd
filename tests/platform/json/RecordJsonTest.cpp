/*
 * Pins down how records become JSON text and come back, including the exact text written and the
 * exact warnings logged. Most tests read into an Everything and compare the whole record, while a
 * LogCapture created before the read collects what it logs. Two kinds of failure are kept apart. A
 * field of the wrong type costs only that field: FromJson still returns true and a warning names
 * its path. A document that can't be read at all returns false and leaves the default record,
 * whatever the target held before.
 */
#include "json/RecordJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "json/RecordJsonValue.h"
#include "log/Debug.h"
#include "platform/json/TestRecords.h"

namespace {

using engine::FromJson;
using engine::LogCapture;
using engine::LogLevel;
using engine::ToJson;
using jsontest::Doll;
using jsontest::Everything;
using jsontest::Sample;

// Sample() differs from the defaults in each field, so one that writing or reading skipped would
// come back at its default and break the comparison.
TEST(RecordJson, RoundTripKeepsEveryFieldKind) {
    const Everything original = Sample();
    Everything read;
    LogCapture log;
    ASSERT_TRUE(FromJson(ToJson(original), read, "Doc"));
    EXPECT_EQ(read, original);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(RecordJson, WritesCompactInFieldOrder) {
    const std::string rotation = R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})";
    // The exact text fixes several rules at once: no spaces, members in the order Fields visits
    // them, an enum as its number (Happy is 3), 0.1f in its short form, whole floats with ".0",
    // and empty lists and maps written out instead of omitted.
    const std::string expected =
        R"({"isReady":true,"count":7,"bigCount":1,"scale":0.1,"ratio":0.25,"name":"doll","mood":3,)"
        R"("numbers":[1,2],"scales":[],"flags":[],"tags":[],"grid":[],"labels":{},"rotation":)" +
        rotation +
        R"(,"dolls":[{"characterId":1,"characterName":"character1","look":[0,0,-1],"rotation":)" +
        rotation + R"(,"items":[]}]})";
    EXPECT_EQ(ToJson(Everything{}), expected);
}

TEST(RecordJson, NumbersReadBackBitForBit) {
    // Edges of the float format: negative zero, the smallest normal and subnormal values, the
    // largest value, the neighbour of 1, and 16777216 (2 to the 24th), past which a float can't
    // hold each whole number.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       16777216.0f,
                                       123456.789f,
                                       FLT_MIN,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       FLT_EPSILON,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::nextafter(1.0f, 2.0f)};
    // The last literal, 2 to the 53rd plus 1, has no double of its own and is stored as
    // 9007199254740992. It is this rounded value that must come back.
    const std::vector<double> doubles = {0.1,
                                         -0.0,
                                         1.0 / 3.0,
                                         DBL_MIN,
                                         DBL_MAX,
                                         -DBL_MAX,
                                         std::numeric_limits<double>::denorm_min(),
                                         9007199254740993.0};
    for (float value : floats) {
        Everything r;
        // The value goes through a plain field and a list element, so both ways of writing and
        // reading a float are checked.
        r.scale = value;
        r.scales = {value};
        Everything read;
        ASSERT_TRUE(FromJson(ToJson(r), read, "Doc"));
        // Bits are compared because == calls -0.0 and 0.0 equal and would let a lost sign pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.scale), std::bit_cast<std::uint32_t>(value))
            << value;
        ASSERT_EQ(read.scales.size(), 1u);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read.scales[0]), std::bit_cast<std::uint32_t>(value))
            << value;
    }
    for (double value : doubles) {
        Everything r;
        r.ratio = value;
        Everything read;
        ASSERT_TRUE(FromJson(ToJson(r), read, "Doc"));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.ratio), std::bit_cast<std::uint64_t>(value))
            << value;
    }
}

TEST(RecordJson, MissingFieldsKeepDefaultsAndTheRecordIsResetFirst) {
    // Starting from Sample() makes the reset visible: its isReady is false, and with no such
    // member in the document it must return to true.
    Everything read = Sample();
    LogCapture log;
    ASSERT_TRUE(FromJson(R"({"count":9,"dolls":[{"characterName":"x"}]})", read, "Doc"));
    Everything expected;
    expected.count = 9;
    // The document's list replaces the default one; its element starts from
    // Doll{}, not from the default list's first doll.
    expected.dolls = {jsontest::NamedDoll(-1, "x")};
    EXPECT_EQ(read, expected);

    read = Sample();
    // An empty object is a readable document: the result is true, with no warning and all
    // defaults.
    ASSERT_TRUE(FromJson("{}", read, "Doc"));
    EXPECT_EQ(read, Everything{});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(RecordJson, UnknownMembersAreIgnored) {
    Everything read;
    LogCapture log;
    // Names match by exact case, so "Count" is as unknown as "unknown" and count becomes 4, not 9.
    // The same holds inside a nested record, where "extra" is skipped and w is still read.
    ASSERT_TRUE(FromJson(
        R"({"unknown":[1,{"a":null}],"Count":9,"count":4,"rotation":{"extra":true,"w":2}})", read,
        "Doc"));
    Everything expected;
    expected.count = 4;
    expected.rotation.w = 2;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

struct WrongTypeCase {
    const char* member;    // one member of the document
    const char* field;     // the field the warning names
    const char* expected;  // the type the warning asks for
};

TEST(RecordJson, WrongTypeKeepsDefaultAndWarnsNamingTheField) {
    // Several numbers sit just past a limit: 2147483648 and -2147483649 for int,
    // 9223372036854775808 for int64. 1e39 fits a double but not a float. A list of plain values
    // falls back as a whole: [1,"2"] leaves numbers at its default {1, 2}, not at {1}.
    const std::vector<WrongTypeCase> cases = {
        {R"("isReady":1)", "isReady", "bool"},
        {R"("isReady":"true")", "isReady", "bool"},
        {R"("isReady":null)", "isReady", "bool"},
        {R"("count":true)", "count", "int"},
        {R"("count":"7")", "count", "int"},
        {R"("count":1.5)", "count", "int"},
        {R"("count":2147483648)", "count", "int"},
        {R"("count":-2147483649)", "count", "int"},
        {R"("count":1e300)", "count", "int"},
        {R"("bigCount":9223372036854775808)", "bigCount", "int64"},
        {R"("bigCount":-1e19)", "bigCount", "int64"},
        {R"("scale":"0.5")", "scale", "float"},
        {R"("scale":1e39)", "scale", "float"},
        {R"("scale":null)", "scale", "float"},
        {R"("ratio":[])", "ratio", "double"},
        {R"("name":5)", "name", "string"},
        {R"("name":["doll"])", "name", "string"},
        {R"("mood":"Happy")", "mood", "int"},
        {R"("mood":0.5)", "mood", "int"},
        {R"("numbers":{})", "numbers", "list of int"},
        {R"("numbers":[1,"2"])", "numbers", "list of int"},
        {R"("numbers":[1,2.5])", "numbers", "list of int"},
        {R"("numbers":[1,4294967296])", "numbers", "list of int"},
        {R"("scales":[1,true])", "scales", "list of float"},
        {R"("flags":[true,0])", "flags", "list of bool"},
        {R"("tags":"a")", "tags", "list of string"},
        {R"("tags":["a",null])", "tags", "list of string"},
        {R"("grid":[1,2])", "grid", "list of lists of int"},
        {R"("grid":[[1],[2,"x"]])", "grid", "list of lists of int"},
        {R"("labels":{"a":1})", "labels", "object of strings"},
        {R"("labels":[])", "labels", "object of strings"},
        {R"("rotation":[0,0,0,1])", "rotation", "object"},
        {R"("rotation":{"x":"0"})", "rotation.x", "float"},
        {R"("dolls":{})", "dolls", "list of objects"},
        {R"("dolls":null)", "dolls", "list of objects"},
    };
    for (const WrongTypeCase& c : cases) {
        SCOPED_TRACE(c.member);
        Everything read;
        LogCapture log;
        // The result is true even though the only member is bad, because the document itself could
        // be read.
        ASSERT_TRUE(FromJson(std::string("{") + c.member + "}", read, "Doc"));
        EXPECT_EQ(read, Everything{});
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        // The full line is compared, so a change to the reader's wording or type names must be
        // made here too. For rotation.x it reads: Doc: field 'rotation.x' has the wrong type
        // (expected float), kept default.
        EXPECT_EQ(log.lines()[0].text, std::string("Doc: field '") + c.field +
                                           "' has the wrong type (expected " + c.expected +
                                           "), kept default");
    }
}

TEST(RecordJson, BadListElementKeepsItsDefaultsFieldByField) {
    Everything read;
    LogCapture log;
    // Unlike lists of plain values, a list of objects is repaired piece by piece. Doll 0 loses
    // only its id, which becomes -1. The 5 turns into a Doll{} that holds its place, so the next
    // one stays at index 2. That one keeps id 4 and x 2, while w falls back to 1 and itemId to 0.
    // This makes four warnings.
    const char* text =
        R"({"count":3,"dolls":[{"characterId":"a","characterName":"kept"},5,)"
        R"({"characterId":4,"rotation":{"w":"x","x":2},"items":[{"itemId":1.5,"decoreId":8}]}],)"
        R"("name":"after"})";
    ASSERT_TRUE(FromJson(text, read, "Dolls"));
    Everything expected;
    expected.count = 3;
    expected.name = "after";
    Doll third = jsontest::NamedDoll(4, "");
    third.rotation.x = 2;
    third.items = {{8, 0}};
    expected.dolls = {jsontest::NamedDoll(-1, "kept"), Doll{}, third};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(
        log.Contains("Dolls: field 'dolls[0].characterId' has the wrong type (expected int)"));
    EXPECT_TRUE(log.Contains("Dolls: field 'dolls[1]' has the wrong type (expected object)"));
    EXPECT_TRUE(
        log.Contains("Dolls: field 'dolls[2].rotation.w' has the wrong type (expected float)"));
    EXPECT_TRUE(
        log.Contains("Dolls: field 'dolls[2].items[0].itemId' has the wrong type (expected int)"));
}

// Builds a document nested one level deeper than the argument, since the root object counts too:
// Nested(2) gives {"count":1,"deep":[[]]}, three levels.
std::string Nested(int arrays) {
    return R"({"count":1,"deep":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}

TEST(RecordJson, UnreadableDocumentGivesDefaultRecordAndOneWarning) {
    // Some of these are valid JSON whose root is not an object; others break the grammar. The
    // explicit length 12 keeps the NUL after the 11 characters of {"count":1}, which a plain
    // literal would lose. 1e999 is beyond double and spoils the whole document, unlike 1e39 in a
    // float field. The last text is one level past the depth limit.
    const std::vector<std::string> texts = {
        "",
        " \n\t\r",
        "null",
        "[]",
        R"([{"count":1}])",
        "42",
        R"("text")",
        "true",
        "{",
        R"({"count":)",
        R"({"count":1,})",
        "{'count':1}",
        "not json",
        R"({"count":1} {})",
        std::string("{\"count\":1}\0", 12),
        R"({"count":NaN})",
        R"({"count":Infinity})",
        R"({"count":1e999})",
        R"({"name":"\ud800"})",
        "\xff\xfe{}",
        Nested(engine::MAX_DOCUMENT_DEPTH),
    };
    for (const std::string& text : texts) {
        // PrintToString escapes control and invalid bytes, so the trace stays readable for texts
        // such as the NUL and "\xff\xfe" ones.
        SCOPED_TRACE(testing::PrintToString(text));
        Everything read = Sample();
        LogCapture log;
        EXPECT_FALSE(FromJson(text, read, "SaveGameData"));
        EXPECT_EQ(read, Everything{});
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        // rfind with position 0 can only match at the start, so this checks for a prefix.
        EXPECT_EQ(log.lines()[0].text.rfind("SaveGameData: document ", 0), 0u)
            << log.lines()[0].text;
    }
}

TEST(RecordJson, NestingUpToTheLimitIsRead) {
    // The root object is one level, so this is exactly the limit.
    Everything read;
    ASSERT_TRUE(FromJson(Nested(engine::MAX_DOCUMENT_DEPTH - 1), read, "Doc"));
    EXPECT_EQ(read.count, 1);
}

TEST(RecordJson, ParserMessagesInWarningsAreShortened) {
    Everything read;
    LogCapture log;
    // The string is never closed, and a parser message can quote the text read so far, here 100000
    // characters. The bound of 400 keeps such input from flooding the log.
    EXPECT_FALSE(FromJson("{\"name\":\"" + std::string(100000, 'a'), read, "Doc"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LT(log.lines()[0].text.size(), 400u);
}

TEST(RecordJson, InvalidUtf8IsReplacedOnReadAndWrite) {
    const std::string replacement = "\xEF\xBF\xBD";
    {
        Everything read;
        LogCapture log;
        // The literal is split after \xFF because b is a hex digit and would otherwise be taken
        // into the escape.
        ASSERT_TRUE(
            FromJson("{\"name\":\"a\xFF"
                     "b\",\"count\":2}",
                     read, "Doc"));
        EXPECT_EQ(read.name, "a" + replacement + "b");
        EXPECT_EQ(read.count, 2);
        EXPECT_TRUE(log.Contains("Doc: document holds invalid UTF-8"));
    }
    {
        Everything r;
        r.name = "cut \xE2\x82";  // a sequence cut short
        r.tags = {"\xC0\x80"};    // an overlong NUL
        r.labels = {
            {"\xED\xA0\x80", "\xF4\x90\x80\x80"}};  // a surrogate, a code point past U+10FFFF
        std::string text;
        // nlohmann's dump throws on invalid UTF-8 by default, so ToJson has to repair the strings
        // instead of letting one bad name stop a save.
        ASSERT_NO_THROW(text = ToJson(r));
        Everything read;
        LogCapture log;
        ASSERT_TRUE(FromJson(text, read, "Doc"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // the written text is valid UTF-8
        // Each bad byte gets its own replacement character: two for the cut sequence and the
        // overlong NUL, three for the surrogate, four for the code point past the end. Map keys
        // are repaired like values.
        EXPECT_EQ(read.name, "cut " + replacement + replacement);
        EXPECT_EQ(read.tags, std::vector<std::string>{replacement + replacement});
        ASSERT_EQ(read.labels.size(), 1u);
        EXPECT_EQ(read.labels.begin()->first, replacement + replacement + replacement);
        EXPECT_EQ(read.labels.begin()->second,
                  replacement + replacement + replacement + replacement);
    }
}

TEST(RecordJson, NonFiniteNumbersAreWrittenAsNullAndReadAsDefault) {
    Everything r;
    r.scale = std::numeric_limits<float>::quiet_NaN();
    r.ratio = -std::numeric_limits<double>::infinity();
    r.rotation.w = std::numeric_limits<float>::infinity();
    LogCapture log;
    const std::string text = ToJson(r);
    EXPECT_NE(text.find(R"("scale":null,"ratio":null)"), std::string::npos) << text;
    // Counted before the text is read back, since reading null into a float or double field logs
    // warnings of its own in the same capture.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("field 'rotation.w' is not a finite number, written as null"));
    Everything read;
    ASSERT_TRUE(FromJson(text, read, "Doc"));
    // Null is a wrong type for these fields, so they return to their defaults: scale 0.1, ratio
    // 0.25 and w 1.
    EXPECT_EQ(read, Everything{});
}

TEST(RecordJsonValue, ReadsAndWritesNlohmannValues) {
    const Everything original = Sample();
    // The ordered type is needed for the key check below; plain nlohmann::json sorts its members
    // by name.
    const nlohmann::ordered_json value = engine::ToJsonValue(original);
    std::vector<std::string> keys;
    for (const auto& [key, member] : value.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"isReady", "count", "bigCount", "scale", "ratio",
                                              "name", "mood", "numbers", "scales", "flags", "tags",
                                              "grid", "labels", "rotation", "dolls"}));
    Everything read;
    ASSERT_TRUE(engine::FromJsonValue(value, read, "Doc"));
    EXPECT_EQ(read, original);
    // Parsing into plain json puts the members in alphabetical order, which shows that reading
    // goes by name and not by position.
    ASSERT_TRUE(engine::FromJsonValue(nlohmann::json::parse(value.dump()), read, "Doc"));
    EXPECT_EQ(read, original);

    LogCapture log;
    EXPECT_FALSE(engine::FromJsonValue(nlohmann::json::array(), read, "Doc"));
    // The record still held Sample's values from the reads above, so a refused value resets it
    // just as refused text does.
    EXPECT_EQ(read, Everything{});
    EXPECT_TRUE(log.Contains("Doc: document is not a JSON object"));
}

}  // namespace
