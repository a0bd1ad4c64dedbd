// AnalyticsService: the analytics service as the game calls it — events with
// typed parameters, and user properties. The service checks names and sizes
// itself: a bad parameter is dropped with an error parameter added, so
// callers never need to pre-check what they send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::firebase {

// One event parameter: text, integer (32 or 64 bits) or double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, int v)
        : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    AnalyticsParameter(std::string n, long v)
        : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    AnalyticsParameter(std::string n, long long v)
        : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The value as the debug lines and the attribution forwarding show it.
std::string ParameterText(const AnalyticsParameter::Value& value);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, AnalyticsParameters parameters = {}) = 0;
    // An empty value clears the property.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace engine::firebase
