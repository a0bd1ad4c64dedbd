#include "json/JsonLimits.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Thrown from the parser callback to stop at the first level or member too many.
struct TooDeep {};
struct TooManyMembers {};

template <class J>
std::string Parse(std::string_view text, J& out, JsonLimits limits) {
    // Members seen so far in each open object (arrays count nothing).
    std::vector<std::size_t> members;
    const typename J::parser_callback_t check =
        [&limits, &members](int depth, nlohmann::json::parse_event_t event, J&) {
            using Event = nlohmann::json::parse_event_t;
            switch (event) {
                case Event::object_start:
                case Event::array_start:
                    if (depth >= limits.maxDepth) throw TooDeep{};
                    members.push_back(0);
                    break;
                case Event::object_end:
                case Event::array_end:
                    if (!members.empty()) members.pop_back();
                    break;
                case Event::key:
                    if (limits.maxMembers > 0 && !members.empty() &&
                        ++members.back() > limits.maxMembers) {
                        throw TooManyMembers{};
                    }
                    break;
                case Event::value:
                    break;
            }
            return true;
        };
    try {
        out = J::parse(text.begin(), text.end(), check);
        return {};
    } catch (const TooDeep&) {
        out = nullptr;
        return "is nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    } catch (const TooManyMembers&) {
        out = nullptr;
        return "has an object of more than " + std::to_string(limits.maxMembers) + " members";
    } catch (const nlohmann::json::exception& error) {
        out = nullptr;
        // The library's message quotes the text it stopped at, which for a
        // hostile document can be megabytes long.
        return "is not JSON (" + ShortPrefix(error.what(), 160) + ")";
    }
}

}  // namespace

std::string ParseBoundedJson(std::string_view text, nlohmann::json& out, JsonLimits limits) {
    return Parse(text, out, limits);
}

std::string ParseBoundedJson(std::string_view text, nlohmann::ordered_json& out,
                             JsonLimits limits) {
    return Parse(text, out, limits);
}

std::string ShortPrefix(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) return std::string(text);
    std::size_t cut = maxLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace engine
