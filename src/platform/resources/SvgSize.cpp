/*
 * Works out an SVG's size by scanning the text, with no XML parser. Parse finds the opening svg
 * tag, cuts out its attributes, and reads width, height and viewBox through Attribute and the two
 * number parsers. Two readable lengths win; one length is completed from the viewBox's
 * proportions; with neither, the viewBox size is used. An absent attribute and an unreadable one
 * are treated alike, so a percentage width leads to the viewBox.
 */
#include "resources/SvgSize.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace engine {

namespace {

// Commas count as space because a viewBox may separate its numbers with them.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

// A length such as "120", "120px" or "2in"; nullopt for percentages and
// anything unreadable, which then falls back to the viewBox.
std::optional<float> ParseLength(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value > 0) so that NaN is refused along with zero and negatives.
    if (ec != std::errc() || !(value > 0.0f)) return std::nullopt;
    // What follows the number is the unit: "72pt" gives 72 * 96 / 72 = 96 pixels, "2in" gives 192,
    // and "50%" or "2em" matches none.
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    if (unit.empty() || unit == "px") return value;
    if (unit == "pt") return value * 96.0f / 72.0f;
    if (unit == "pc") return value * 16.0f;
    if (unit == "mm") return value * 96.0f / 25.4f;
    if (unit == "cm") return value * 96.0f / 2.54f;
    if (unit == "in") return value * 96.0f;
    return std::nullopt;
}

std::optional<Vec2> ParseViewBox(std::string_view text) {
    std::vector<float> numbers;
    const char* p = text.data();
    const char* last = text.data() + text.size();
    while (p < last && numbers.size() < 4) {
        while (p < last && IsSpace(*p)) ++p;
        if (p == last) break;
        float value = 0.0f;
        auto [end, ec] = std::from_chars(p, last, value);
        if (ec != std::errc()) return std::nullopt;
        numbers.push_back(value);
        p = end;
    }
    // The first two numbers, the origin, must be present but do not affect the size: "0 0 24 12"
    // gives 24 by 12.
    if (numbers.size() != 4 || !(numbers[2] > 0.0f) || !(numbers[3] > 0.0f)) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

// The attribute's value inside the opening tag, quotes removed.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && !std::isalpha(static_cast<unsigned char>(tag[i]))) ++i;
        std::size_t nameStart = i;
        while (i < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[i])) ||
                                  tag[i] == '-' || tag[i] == ':' || tag[i] == '_')) {
            ++i;
        }
        // Hyphens and colons belong to the name, so "stroke-width" is not mistaken for "width".
        std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        char quote = tag[i++];
        std::size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) return std::nullopt;
        if (attr == name) return tag.substr(i, close - i);
        // Jumping past the closing quote keeps words inside a value from being read as attribute
        // names.
        i = close + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgSize::Parse(std::string_view svgText) {
    std::size_t start = 0;
    while (true) {
        start = svgText.find("<svg", start);
        if (start == std::string_view::npos) return std::nullopt;
        char next = start + 4 < svgText.size() ? svgText[start + 4] : '\0';
        // A delimiter must follow the name, so an element such as "<svgfoo>" is passed over.
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
        start += 4;
    }
    // The tag ends at the first '>' outside quotes.
    std::size_t end = start + 4;
    char quote = 0;
    for (; end < svgText.size(); ++end) {
        char c = svgText[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    std::string_view tag = svgText.substr(start + 4, end - start - 4);

    auto read = [&tag](std::string_view name, auto parse) -> decltype(parse(std::string_view())) {
        auto value = Attribute(tag, name);
        if (!value) return std::nullopt;
        return parse(*value);
    };
    auto width = read("width", ParseLength);
    auto height = read("height", ParseLength);
    auto viewBox = read("viewBox", ParseViewBox);
    if (width && height) return Vec2{*width, *height};
    if (viewBox) {
        // Width 48 with viewBox "0 0 24 12" gives 48 * 12 / 24 = 24 high.
        if (width) return Vec2{*width, *width * viewBox->y / viewBox->x};
        if (height) return Vec2{*height * viewBox->x / viewBox->y, *height};
        return viewBox;
    }
    return std::nullopt;
}

}  // namespace engine
