/*
 * Turns analytics calls into stamped records, kept in memory and appended to a log file one JSON
 * line at a time. The constructor settles the session and device ids first, because both go into
 * each line. LogEvent checks the name, passes the parameters through the limits, then stores the
 * event and writes it. SetUserProperty writes nothing itself: it changes a map that later lines
 * copy whole.
 */
#include "firebase/SandboxAnalytics.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "device/DeviceClock.h"
#include "firebase/AnalyticsLimits.h"
#include "log/Debug.h"
#include "runtime/Random.h"
#include "storage/PlayerPrefs.h"

namespace engine::firebase {

namespace {

// Zero padding gives four-digit years a fixed width of 24 characters, so such texts sort in time
// order.
std::string UtcIsoWithMillis(std::int64_t millis) {
    DateTime t = DateTime::FromEpochMillis(millis);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond);
    return buf;
}

// Integers and doubles stay JSON numbers of their own kind. A value that is neither text nor
// integer must be a double, or std::get throws.
nlohmann::ordered_json ValueJson(const AnalyticsParameter::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    return std::get<double>(value);
}

}  // namespace

SandboxAnalytics::SandboxAnalytics(const std::filesystem::path& dataDirectory)
    : file_(dataDirectory.empty() ? std::filesystem::path()
                                  : dataDirectory / "analytics" / "events.ndjson") {
    const std::int64_t now = DeviceClock::Current().UtcMillis();
    // The launch moment names the session, as the real service's session id does.
    sessionId_ = std::to_string(now);
    deviceId_ = PlayerPrefs::GetString(DEVICE_ID_KEY);
    // Made once and then stored, so later launches find the same id. Four 32-bit draws give 32 hex
    // digits, which fit the buffer with the terminator.
    if (deviceId_.empty()) {
        // Its own generator, so that analytics never shifts the game's draws.
        RandomGenerator random(static_cast<std::uint32_t>(now) ^ 0xA11A1E75u);
        char buf[40];
        std::snprintf(buf, sizeof buf, "%08x%08x%08x%08x", random.NextBits(), random.NextBits(),
                      random.NextBits(), random.NextBits());
        deviceId_ = buf;
        PlayerPrefs::SetString(DEVICE_ID_KEY, deviceId_);
    }
}

void SandboxAnalytics::LogEvent(std::string_view name, AnalyticsParameters parameters) {
    if (auto problem = AnalyticsLimits::NameProblem(name)) {
        Debug::LogWarning("Analytics: event \"" + std::string(name.substr(0, 60)) +
                          "\" not logged: its name " + *problem);
        return;
    }
    std::vector<std::string> problems;
    LoggedEvent event;
    event.parameters = AnalyticsLimits::Apply(std::move(parameters), problems);
    for (const auto& p : problems)
        Debug::LogWarning("Analytics: event \"" + std::string(name) + "\": " + p);
    event.name = std::string(name);
    event.time = UtcIsoWithMillis(DeviceClock::Current().UtcMillis());
    // Numbered before the push, so counting starts at 1: session "1700000000000" gives
    // "1700000000000-1" first. Events are not removed from the list, so numbers do not repeat
    // within a session.
    event.id = sessionId_ + "-" + std::to_string(events_.size() + 1);
    events_.push_back(std::move(event));
    // Reads the stored copy, as `event` has been moved from.
    file_.Append(ToJsonLine(events_.back()));
}

void SandboxAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (auto problem =
            AnalyticsLimits::NameProblem(name, AnalyticsLimits::MAX_USER_PROPERTY_NAME_LENGTH)) {
        Debug::LogWarning("Analytics: user property \"" + std::string(name.substr(0, 60)) +
                          "\" not set: its name " + *problem);
        return;
    }
    // A refused value leaves the property's earlier value in place.
    if (AnalyticsLimits::TextLength(value) > AnalyticsLimits::MAX_USER_PROPERTY_VALUE_LENGTH) {
        Debug::LogWarning("Analytics: user property \"" + std::string(name) +
                          "\" not set: its value is longer than 36 characters");
        return;
    }
    // An empty value removes the property, so later lines no longer carry it.
    if (value.empty()) {
        userProperties_.erase(std::string(name));
    } else {
        userProperties_[std::string(name)] = std::string(value);
    }
}

std::string SandboxAnalytics::ToJsonLine(const LoggedEvent& event) const {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated parameter name overwrites the earlier value.
    for (const auto& p : event.parameters) params[p.name] = ValueJson(p.value);
    // The ordered type keeps the members in this order. User properties are those held at the time
    // of the call, not those at the time of the event.
    nlohmann::ordered_json line = {
        {"id", event.id},
        {"time", event.time},
        {"session_id", sessionId_},
        {"device_id", deviceId_},
        {"name", event.name},
        {"params", params},
        {"user_properties", userProperties_},
    };
    // Game texts may hold any bytes; the line must stay valid JSON.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::firebase
