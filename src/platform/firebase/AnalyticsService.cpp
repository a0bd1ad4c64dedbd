#include "firebase/AnalyticsService.h"

#include <charconv>

namespace engine::firebase {

std::string ParameterText(const AnalyticsParameter::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    // Shortest text that reads back as the same double.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(value));
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace engine::firebase
