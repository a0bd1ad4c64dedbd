/*
 * Filters an event's parameters down to what the service accepts. Apply tests each one in order
 * for its name, then its text length, then the room left, and drops it at the first failure. Each
 * drop adds a line to the caller's problems, but just the first is recorded in the event itself,
 * as a code and a name.
 */
#include "firebase/AnalyticsLimits.h"

#include <cctype>

namespace engine::firebase {

namespace {

constexpr const char* RESERVED_PREFIXES[] = {"firebase_", "google_", "ga_"};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Names in log lines are cut short; a hostile name can be long.
std::string Shown(std::string_view name) {
    constexpr std::size_t MAX_SHOWN = 60;
    if (name.size() <= MAX_SHOWN) return std::string(name);
    return std::string(name.substr(0, MAX_SHOWN)) + "...";
}

}  // namespace

std::size_t AnalyticsLimits::TextLength(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        // Skips UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9 and counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::optional<std::string> AnalyticsLimits::NameProblem(std::string_view name,
                                                        std::size_t maxLength) {
    if (name.empty()) return std::string("is empty");
    // Counts bytes, which equal characters in any name that also passes the ASCII test below.
    if (name.size() > maxLength)
        return "is longer than " + std::to_string(maxLength) + " characters";
    if (!IsAsciiLetter(name.front())) return std::string("does not start with a letter");
    for (char c : name) {
        if (!IsNameChar(c))
            return std::string("has a character other than letters, digits and underscores");
    }
    for (const char* prefix : RESERVED_PREFIXES) {
        // Matches at position 0 only: "ga_x" is refused, "gallery" passes.
        if (name.rfind(prefix, 0) == 0)
            return std::string("starts with the reserved prefix \"") + prefix + "\"";
    }
    return std::nullopt;
}

AnalyticsParameters AnalyticsLimits::Apply(AnalyticsParameters parameters,
                                           std::vector<std::string>& problems) {
    AnalyticsParameters kept;
    std::optional<int> firstError;
    std::string firstErrorName;
    auto drop = [&](const AnalyticsParameter& p, int code, const std::string& why) {
        problems.push_back("parameter \"" + Shown(p.name) + "\" dropped: " + why);
        if (!firstError) {
            firstError = code;
            firstErrorName = p.name.substr(0, MAX_NAME_LENGTH);
        }
    };
    for (auto& p : parameters) {
        if (auto problem = NameProblem(p.name)) {
            // NameProblem gives only text, so the code is chosen again by length: 41 bytes give
            // the too-long code, an empty name the invalid one.
            drop(p,
                 p.name.size() > MAX_NAME_LENGTH ? PARAMETER_NAME_TOO_LONG : INVALID_PARAMETER_NAME,
                 "its name " + *problem);
            continue;
        }
        if (const auto* text = std::get_if<std::string>(&p.value);
            text && TextLength(*text) > MAX_TEXT_LENGTH) {
            drop(p, PARAMETER_VALUE_TOO_LONG, "its text is longer than 100 characters");
            continue;
        }
        // Tested last, so a bad parameter takes up no place: of 26 with one bad name, the other 25
        // are kept.
        if (kept.size() >= MAX_PARAMETERS) {
            drop(p, TOO_MANY_PARAMETERS, "the event already has 25 parameters");
            continue;
        }
        kept.push_back(std::move(p));
    }
    if (firstError) {
        // Added after the limit, so a full event ends with 27 entries. Both names carry a reserved
        // prefix, so a second pass through Apply would drop them.
        kept.emplace_back(ERROR_PARAMETER, *firstError);
        kept.emplace_back(ERROR_VALUE_PARAMETER, firstErrorName);
    }
    return kept;
}

}  // namespace engine::firebase
