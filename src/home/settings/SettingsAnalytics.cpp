/*
 * Forwards analytics events to the service hub's Firebase logger. The Log overloads look it up
 * through Logger() on each call and drop the event when that returns null, so callers need no
 * check of their own.
 */
#include "home/settings/SettingsAnalytics.h"

#include "services/GameServiceController.h"

namespace {

FirebaseEventController* Logger() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->firebaseEvent.get() : nullptr;
}

}  // namespace

void SettingsAnalytics::Log(std::string_view event) {
    if (auto* logger = Logger()) logger->LogEvent(event);
}

void SettingsAnalytics::Log(std::string_view event, std::string_view param,
                            std::string_view value) {
    if (auto* logger = Logger()) logger->LogEvent(event, param, value);
}

void SettingsAnalytics::Log(std::string_view event, std::string_view param, int value) {
    if (auto* logger = Logger()) logger->LogEvent(event, param, value);
}
