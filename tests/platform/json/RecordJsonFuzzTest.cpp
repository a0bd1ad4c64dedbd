// Hostile documents: the reader must neither crash nor hang, and must give
// either what it read or the default record.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "json/FieldWarnings.h"
#include "json/RecordJson.h"
#include "json/RecordJsonValue.h"
#include "log/Debug.h"
#include "platform/json/TestRecords.h"

namespace {

using engine::FromJson;
using engine::LogCapture;
using engine::LogLevel;
using engine::ToJson;
using jsontest::Everything;
using jsontest::Sample;

// The loop tries each proper prefix, from the empty text to the one lacking just the closing
// brace. The root object is never closed in any of them, so not one is a complete document.
TEST(RecordJsonFuzz, EveryTruncationGivesTheDefaultRecord) {
    const std::string text = ToJson(Sample());
    for (std::size_t length = 0; length < text.size(); ++length) {
        Everything read = Sample();
        LogCapture log;
        ASSERT_FALSE(FromJson(std::string_view(text).substr(0, length), read, "Doc")) << length;
        // The record went in as Sample(), so this holds only if a failed read resets it. A reader
        // that returned false and left its target alone, or half filled it, would fail here.
        ASSERT_EQ(read, Everything{}) << length;
        ASSERT_EQ(log.Count(LogLevel::Warning), 1) << length;
    }
}

TEST(RecordJsonFuzz, MutatedBytesGiveDefaultsOrAStableRecord) {
    // A fixed seed makes the generator repeat its sequence, so a failure can be replayed. The
    // distributions are up to the standard library, so another one may pick other bytes.
    std::mt19937 random(20240611u);
    const std::string text = ToJson(Sample());
    std::uniform_int_distribution<std::size_t> position(0, text.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    // One to four bytes are overwritten. Positions can coincide and a new byte can equal the old
    // one, so a document may also stay unchanged.
    std::uniform_int_distribution<int> count(1, 4);
    int readCount = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string mutated = text;
        for (int n = count(random); n > 0; --n)
            mutated[position(random)] = static_cast<char>(byte(random));
        Everything read = Sample();
        LogCapture log;
        if (!FromJson(mutated, read, "Doc")) {
            ASSERT_EQ(read, Everything{}) << mutated;
            continue;
        }
        ++readCount;
        // Whatever was read must be a well-formed record: it writes and
        // reads back to itself without a warning.
        Everything again;
        // The first read may rightly have warned about a damaged field. Those lines are dropped so
        // that the count below covers the second read alone.
        log.Clear();
        ASSERT_TRUE(FromJson(ToJson(read), again, "Again"));
        ASSERT_EQ(again, read) << mutated;
        ASSERT_EQ(log.Count(LogLevel::Warning), 0) << mutated;
    }
    // Most single-byte hits land in a string or a number and still parse.
    EXPECT_GT(readCount, 300);
}

TEST(RecordJsonFuzz, SwappedMemberTypesSpareTheOtherFields) {
    std::mt19937 random(7u);
    using Json = nlohmann::ordered_json;
    // Comparing through JSON values lets the loop address fields by key, with no list of struct
    // members to keep up to date here.
    const Json original = engine::ToJsonValue(Sample());
    const Json defaults = engine::ToJsonValue(Everything{});
    // Some values suit some fields: 3000000000 is beyond int's 2147483647 but fits bigCount, and
    // [[1],[2]] is a proper grid. The test therefore can't expect a warning for each swap, only
    // that the other fields survive.
    const std::vector<Json> replacements = {
        nullptr,
        true,
        -5,
        3000000000u,
        2.5,
        "s",
        Json::array(),
        Json::parse(R"([1,"a"])"),
        Json::object(),
        Json::parse(R"({"x":1})"),
        Json::parse("[[1],[2]]"),
        Json::parse(R"([{"characterId":"a"}])"),
    };
    std::vector<std::string> keys;
    for (const auto& [key, member] : original.items()) keys.push_back(key);
    std::uniform_int_distribution<std::size_t> pickKey(0, keys.size() - 1);
    std::uniform_int_distribution<std::size_t> pickValue(0, replacements.size() - 1);
    for (int i = 0; i < 1000; ++i) {
        const std::string& swapped = keys[pickKey(random)];
        Json document = original;
        document[swapped] = replacements[pickValue(random)];
        Everything read;
        LogCapture log;
        ASSERT_TRUE(FromJson(document.dump(), read, "Doc"));
        const Json result = engine::ToJsonValue(read);
        for (const std::string& key : keys) {
            if (key != swapped) {
                ASSERT_EQ(result[key], original[key])
                    << key << " after swapping " << document.dump();
            }
        }
        // The closing quote is part of the search, so only a warning about the whole field counts.
        // A list holding {"characterId":"a"} put into dolls warns about 'dolls[0].characterId'
        // instead; the list is then kept and need not equal the default.
        if (log.Contains("field '" + swapped + "'")) {
            EXPECT_EQ(result[swapped], defaults[swapped]) << document.dump();
        }
    }
}

// The smallest record the reader and writer take: a type whose Fields hands each name and member
// to a visitor. One template serves both directions, so the member is passed as an lvalue that
// reading can fill.
struct Single {
    float value = 0;
    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
};

TEST(RecordJsonFuzz, FloatsReadBackBitForBit) {
    std::mt19937 random(99u);
    for (int i = 0; i < 20000; ++i) {
        // Raw 32-bit patterns reach subnormals and extreme exponents that a range of ordinary
        // values would hardly hit. About one in 256 has the exponent of NaN or infinity, some 78
        // of the 20000, and is skipped because JSON has no number for it.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        Single read;
        ASSERT_TRUE(FromJson(ToJson(Single{value}), read, "Doc"));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.value), std::bit_cast<std::uint32_t>(value))
            << value;
    }
}

TEST(RecordJsonFuzz, DeepNestingIsRefused) {
    constexpr int LEVELS = 100000;
    // Unclosed arrays, closed arrays, arrays inside a member the record doesn't know, and nested
    // objects. The third shows that the depth limit also covers ignored members, and that the
    // valid count before them is not kept.
    const std::vector<std::string> texts = {
        std::string(LEVELS, '['),
        std::string(LEVELS, '[') + std::string(LEVELS, ']'),
        R"({"count":1,"x":)" + std::string(LEVELS, '[') + std::string(LEVELS, ']') + "}",
        [&] {
            std::string text;
            for (int i = 0; i < LEVELS; ++i) text += R"({"a":)";
            return text + "1" + std::string(LEVELS, '}');
        }(),
    };
    for (const std::string& text : texts) {
        Everything read = Sample();
        LogCapture log;
        EXPECT_FALSE(FromJson(text, read, "Doc"));
        EXPECT_EQ(read, Everything{});
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST(RecordJsonFuzz, HugeDocumentsAreRead) {
    {
        // A 20 MB list in an unknown member.
        std::string text = R"({"count":5,"junk":[)";
        // Each number leaves a comma behind, so the 0 added afterwards completes the list. isReady
        // comes after the junk, which proves that reading went on past it.
        for (int i = 0; text.size() < 20'000'000; ++i) text += std::to_string(i) + ",";
        text += R"(0],"isReady":false})";
        Everything read;
        ASSERT_TRUE(FromJson(text, read, "Doc"));
        EXPECT_EQ(read.count, 5);
        EXPECT_FALSE(read.isReady);
    }
    {
        // Many members: parsing into an insertion-ordered object looks each
        // new key up linearly, which takes minutes here.
        std::string text = "{";
        for (int i = 0; i < 300'000; ++i) text += "\"k" + std::to_string(i) + "\":0,";
        text += R"("count":6})";
        Everything read;
        ASSERT_TRUE(FromJson(text, read, "Doc"));
        EXPECT_EQ(read.count, 6);
    }
    {
        const std::string name(5'000'000, 'a');
        Everything read;
        ASSERT_TRUE(FromJson(R"({"name":")" + name + "\"}", read, "Doc"));
        EXPECT_EQ(read.name, name);
    }
}

TEST(RecordJsonFuzz, AFloodOfBadElementsLogsAFewLines) {
    // The text opens with one element and the loop adds 99999, making 100000 numbers where objects
    // belong. Each becomes a Doll{} in its place, so the list keeps its length.
    std::string text = R"({"dolls":[1)";
    for (int i = 1; i < 100000; ++i) text += ",1";
    text += "]}";
    Everything read;
    LogCapture log;
    ASSERT_TRUE(FromJson(text, read, "Doc"));
    EXPECT_EQ(read.dolls.size(), 100000u);
    EXPECT_EQ(read.dolls.back(), jsontest::Doll{});
    // The one line on top of MAX_LINES is the closing note that further warnings were left out.
    EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(engine::FieldWarnings::MAX_LINES + 1));
    EXPECT_TRUE(log.Contains("further warnings left out"));
}

}  // namespace
