/*
 * Funnels analytics events through Send, which writes a debug line and then hands the event to
 * Firebase Analytics. The general LogEvent overloads wrap their arguments into a parameter list
 * and meet in the one that takes Parameters, which derives the debug text from that list. The
 * currency events call Send directly because they bring their own text. Nothing here waits for the
 * service or reports a result.
 */
#include "services/FirebaseEventController.h"

#include "firebase/FirebaseServices.h"
#include "log/Debug.h"
#include "storage/PlayerPrefs.h"

using engine::firebase::AnalyticsParameter;

namespace {

// Copies both views into owned strings, so the parameter stays valid after the caller's text is
// gone.
AnalyticsParameter Text(std::string_view name, std::string_view value) {
    return AnalyticsParameter(std::string(name), std::string(value));
}

// Keeps the value a number in the event; only the debug text turns it into characters.
AnalyticsParameter Integer(std::string_view name, int value) {
    return AnalyticsParameter(std::string(name), value);
}

}  // namespace

// One line for the event, then one per parameter in list order: event "shop" with item "hat" gives
// "eventname: shop", a line break and "item: hat".
std::string FirebaseEventController::DebugText(std::string_view eventType,
                                               const Parameters& parameters) {
    std::string text = "eventname: " + std::string(eventType);
    for (const auto& p : parameters)
        text += "\n" + p.name + ": " + engine::firebase::ParameterText(p.value);
    return text;
}

// Takes the debug text separately, so what is logged may differ from the name and parameters sent.
void FirebaseEventController::Send(std::string_view eventType, Parameters parameters,
                                   const std::string& debugText) {
    engine::Debug::Log(debugText);
    // Sent whatever the service's state: it drops or queues what comes early.
    engine::firebase::FirebaseServices::Analytics().LogEvent(eventType, std::move(parameters));
}

void FirebaseEventController::LogEvent(std::string_view eventType) {
    // The explicit empty list selects the Parameters overload; passing the name alone would call
    // this method again without end.
    LogEvent(eventType, Parameters{});
}

void FirebaseEventController::LogEvent(std::string_view eventType, std::string_view paramName,
                                       std::string_view paramValue) {
    LogEvent(eventType, Parameters{Text(paramName, paramValue)});
}

void FirebaseEventController::LogEvent(std::string_view eventType, std::string_view paramName,
                                       int paramValue) {
    LogEvent(eventType, Parameters{Integer(paramName, paramValue)});
}

void FirebaseEventController::LogEvent(std::string_view eventType, std::string_view paramName,
                                       std::string_view paramValue, std::string_view paramName2,
                                       std::string_view paramValue2) {
    LogEvent(eventType, Parameters{Text(paramName, paramValue), Text(paramName2, paramValue2)});
}

void FirebaseEventController::LogEvent(std::string_view eventType, std::string_view paramName,
                                       std::string_view paramValue, std::string_view paramName2,
                                       std::string_view paramValue2, std::string_view paramName3,
                                       std::string_view paramValue3) {
    LogEvent(eventType, Parameters{Text(paramName, paramValue), Text(paramName2, paramValue2),
                                   Text(paramName3, paramValue3)});
}

void FirebaseEventController::LogEvent(std::string_view eventType, Parameters parameters) {
    // Must come before the move below, which may leave the list empty and the text without its
    // parameters.
    std::string debugText = DebugText(eventType, parameters);
    Send(eventType, std::move(parameters), debugText);
}

// The event name itself is the PlayerPrefs key, so any other value stored under that name also
// suppresses the event. The mark is set before sending, so a second call is skipped whatever
// became of the first.
void FirebaseEventController::LogEventOnlyOne(std::string_view eventType) {
    if (engine::PlayerPrefs::HasKey(eventType)) return;
    engine::PlayerPrefs::SetInt(eventType, 1);
    LogEvent(eventType);
}

void FirebaseEventController::LogEventCurrencyEarn(int value) {
    // The event sent is "earn_virtual_currency", while the log shows "EventEarnVirtualCurrency";
    // search the console for the latter.
    Send("earn_virtual_currency", {Integer("value", value), Text("virtual_currency_name", "coin")},
         "eventname: EventEarnVirtualCurrency\nParameterValue: " + std::to_string(value) +
             "\nParameterVirtualCurrencyName: coin");
}

// The position travels as "item_name", and the amount is passed on as given, with no sign change
// for spending.
void FirebaseEventController::LogEventCurrencySpend(std::string_view position, int value) {
    Send("spend_virtual_currency",
         {Text("item_name", position), Integer("value", value),
          Text("virtual_currency_name", "coin")},
         "eventname: EventSpendVirtualCurrency\nParameterItemName: " + std::string(position) +
             "\nParameterValue: " + std::to_string(value) + "\nParameterVirtualCurrencyName: coin");
}

// The count becomes part of the name, so 3 sends "campaign_ad_inter_view_3" without parameters and
// each count is a separate event. The caller keeps the count; nothing here tracks or resets it.
void FirebaseEventController::LogEventInterCountPerday(int n) {
    LogEvent("campaign_ad_inter_view_" + std::to_string(n));
}

void FirebaseEventController::LogEventVideoCountPerday(int n) {
    LogEvent("campaign_ad_video_view_" + std::to_string(n));
}

void FirebaseEventController::LogEventAdsPerday(int n) {
    LogEvent("campaign_ad_total_view_" + std::to_string(n));
}

void FirebaseEventController::LogEventCompleteLevelCount(int n) {
    LogEvent("campaign_complete_level_" + std::to_string(n));
}

// The level is sent as text even when it holds digits, since a string view selects the text
// overload.
void FirebaseEventController::LogLevelEvent(std::string_view name, std::string_view level) {
    LogEvent(name, "level_name", level);
}
