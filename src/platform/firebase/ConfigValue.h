// ConfigValue: one remote configuration value as the service hands it out —
// a text that can be read as a 64-bit integer or as a boolean. Reading a text
// that is not of the asked type is an error (ConfigValueError from the
// throwing reads, none from the Try reads), never a silent zero.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine::firebase {

// Where a value came from: the activated remote values, the in-app defaults,
// or neither (the empty static value).
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class ConfigValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

    // The whole text must be a decimal integer (an optional sign, then
    // digits) within 64 bits; anything else, the empty text included, throws.
    std::int64_t LongValue() const;
    // true: "1", "true", "t", "yes", "y", "on"; false: "0", "false", "f",
    // "no", "n", "off" and ""; any letter case. Anything else throws.
    bool BooleanValue() const;

    std::optional<std::int64_t> TryLong() const;
    std::optional<bool> TryBoolean() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace engine::firebase
