// FirebaseEventController: the game's own event logger, created by the
// service hub at start-up and reached by every screen through it. Each call
// writes one debug line (the event name, then one line per parameter) and
// sends one event to the analytics service, parameters in the order given.
#pragma once

#include <string>
#include <string_view>

#include "firebase/AnalyticsService.h"

class FirebaseEventController {
public:
    using Parameters = engine::firebase::AnalyticsParameters;

    void LogEvent(std::string_view eventType);
    void LogEvent(std::string_view eventType, std::string_view paramName,
                  std::string_view paramValue);
    void LogEvent(std::string_view eventType, std::string_view paramName, int paramValue);
    void LogEvent(std::string_view eventType, std::string_view paramName,
                  std::string_view paramValue, std::string_view paramName2,
                  std::string_view paramValue2);
    void LogEvent(std::string_view eventType, std::string_view paramName,
                  std::string_view paramValue, std::string_view paramName2,
                  std::string_view paramValue2, std::string_view paramName3,
                  std::string_view paramValue3);
    // Any other mix of text and integer parameters, in the order given.
    void LogEvent(std::string_view eventType, Parameters parameters);

    // Sent once per install: the event's name is kept as a store key (= 1).
    void LogEventOnlyOne(std::string_view eventType);

    void LogEventCurrencyEarn(int value);
    void LogEventCurrencySpend(std::string_view position, int value);

    // "campaign_ad_inter_view_" + n and the like, without parameters.
    void LogEventInterCountPerday(int n);
    void LogEventVideoCountPerday(int n);
    void LogEventAdsPerday(int n);
    void LogEventCompleteLevelCount(int n);

    void LogLevelEvent(std::string_view name, std::string_view level);

private:
    void Send(std::string_view eventType, Parameters parameters, const std::string& debugText);
    static std::string DebugText(std::string_view eventType, const Parameters& parameters);
};
