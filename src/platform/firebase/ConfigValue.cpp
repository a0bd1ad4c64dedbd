/*
 * Parses the held text on demand, as a 64-bit integer or as a boolean. The Try reads do the work
 * and give nullopt for a text that does not fit; the throwing reads call them and turn nullopt
 * into a ConfigValueError that quotes the text.
 */
#include "firebase/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::firebase {

namespace {

std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Error texts quote the value; a remote value can be long.
std::string Quoted(const std::string& text) {
    constexpr std::size_t MAX_QUOTED = 60;
    if (text.size() <= MAX_QUOTED) return "\"" + text + "\"";
    return "\"" + text.substr(0, MAX_QUOTED) + "...\"";
}

}  // namespace

std::optional<std::int64_t> ConfigValue::TryLong() const {
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    // from_chars takes a '-' but not a '+'; the service takes both.
    if (begin != end && *begin == '+') {
        ++begin;
        // from_chars would accept the minus left behind the skipped plus, so "+-5" would read as
        // -5 without this check.
        if (begin != end && *begin == '-') return std::nullopt;
    }
    if (begin == end) return std::nullopt;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value, 10);
    // For "12ab" from_chars reports no error and stops at the "a", so ptr must also have reached
    // the end; ec covers overflow.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::TryBoolean() const {
    static const char* const TRUE_TEXTS[] = {"1", "true", "t", "yes", "y", "on"};
    static const char* const FALSE_TEXTS[] = {"0", "false", "f", "no", "n", "off", ""};
    std::string lower = Lower(text_);
    for (const char* t : TRUE_TEXTS) {
        if (lower == t) return true;
    }
    for (const char* f : FALSE_TEXTS) {
        if (lower == f) return false;
    }
    return std::nullopt;
}

std::int64_t ConfigValue::LongValue() const {
    if (auto v = TryLong()) return *v;
    throw ConfigValueError("value " + Quoted(text_) + " is not a 64-bit decimal integer");
}

bool ConfigValue::BooleanValue() const {
    if (auto v = TryBoolean()) return *v;
    throw ConfigValueError("value " + Quoted(text_) + " is not a boolean");
}

}  // namespace engine::firebase
