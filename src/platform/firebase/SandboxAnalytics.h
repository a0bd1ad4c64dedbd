// SandboxAnalytics: the stand-in analytics service. Every accepted event is
// one JSON line in analytics/events.ndjson of the data directory (a unique
// id, the device clock's UTC time, the session and device ids, the name, the
// typed parameters, the user properties) and stays in memory for tests and
// the driver's "events" command. The service's limits are applied first; an
// event whose name breaks them is dropped with a warning, as nothing could
// report it under a name of its own.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "firebase/AnalyticsService.h"
#include "firebase/EventLogFile.h"

namespace engine::firebase {

struct LoggedEvent {
    std::string id;
    std::string time;  // ISO 8601 UTC, with milliseconds
    std::string name;
    AnalyticsParameters parameters;
};

class SandboxAnalytics : public AnalyticsService {
public:
    static constexpr const char* DEVICE_ID_KEY = "FirebaseAnalyticsDeviceId";

    // An empty data directory keeps the events in memory only.
    explicit SandboxAnalytics(const std::filesystem::path& dataDirectory);

    void LogEvent(std::string_view name, AnalyticsParameters parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const std::vector<LoggedEvent>& events() const { return events_; }
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    const std::string& sessionId() const { return sessionId_; }
    const std::string& deviceId() const { return deviceId_; }
    const std::filesystem::path& file() const { return file_.path(); }

    // The event as its JSON line (without the newline).
    std::string ToJsonLine(const LoggedEvent& event) const;

private:
    std::string sessionId_;
    std::string deviceId_;
    std::vector<LoggedEvent> events_;
    std::map<std::string, std::string> userProperties_;
    EventLogFile file_;
};

}  // namespace engine::firebase
