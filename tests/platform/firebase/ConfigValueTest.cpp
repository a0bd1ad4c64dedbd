/*
 * Checks how ConfigValue turns remote text into a boolean and a 64-bit integer. Both tests walk a
 * table of texts and read each one twice: through the Try form, which gives an empty optional for
 * unreadable text, and through the throwing form, which must agree with it.
 */
#include <gtest/gtest.h>

#include "firebase/ConfigValue.h"

using engine::firebase::ConfigValue;
using engine::firebase::ConfigValueError;
using engine::firebase::ValueSource;

namespace {

ConfigValue Remote(const char* text) {
    return ConfigValue(text, ValueSource::RemoteValue);
}

}  // namespace

TEST(ConfigValueTest, BooleanTextReadsAsTheServiceReadsIt) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // Letter case does not matter, but the whole text must match: "truee" and " true" are refused,
    // not cut or trimmed. Empty text is a readable false, while 2 and -1 are refused although they
    // are numbers.
    const Case cases[] = {
        {"1", true},
        {"true", true},
        {"TRUE", true},
        {"t", true},
        {"Yes", true},
        {"y", true},
        {"on", true},
        {"ON", true},
        {"0", false},
        {"false", false},
        {"False", false},
        {"f", false},
        {"no", false},
        {"N", false},
        {"off", false},
        {"", false},
        {"2", std::nullopt},
        {"truee", std::nullopt},
        {" true", std::nullopt},
        {"yes please", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& c : cases) {
        ConfigValue value = Remote(c.text);
        EXPECT_EQ(value.TryBoolean(), c.expected) << '"' << c.text << '"';
        if (c.expected) {
            EXPECT_EQ(value.BooleanValue(), *c.expected) << c.text;
        } else {
            EXPECT_THROW(value.BooleanValue(), ConfigValueError) << c.text;
        }
    }
}

TEST(ConfigValueTest, IntegerReadNeedsTheWholeTextToBeADecimalInteger) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // One above INT64_MAX is refused, not wrapped or clamped. A single leading plus is taken, so
    // "+7" gives 7 while "+" and "+-1" give nothing. Unlike the boolean read, this one refuses
    // empty text.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"0x10", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases) {
        ConfigValue value = Remote(c.text);
        EXPECT_EQ(value.TryLong(), c.expected) << '"' << c.text << '"';
        if (c.expected) {
            EXPECT_EQ(value.LongValue(), *c.expected) << c.text;
        } else {
            EXPECT_THROW(value.LongValue(), ConfigValueError) << c.text;
        }
    }
}
