/*
 * Forwards events to the hub's logger, looked up again on each call, so a hub that comes up later
 * is used and a missing one drops the event.
 */
#include "decor/DecorAnalytics.h"

#include "services/GameServiceController.h"

namespace {

FirebaseEventController* Logger() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->firebaseEvent.get() : nullptr;
}

}  // namespace

void DecorAnalytics::Log(std::string_view event) {
    if (auto* log = Logger()) log->LogEvent(event);
}

void DecorAnalytics::Log(std::string_view event, std::string_view param, std::string_view value) {
    if (auto* log = Logger()) log->LogEvent(event, param, value);
}

void DecorAnalytics::LogUnlockItem(std::string_view category, std::string_view item) {
    if (auto* log = Logger()) {
        // The unlock type is fixed, so this is only for items unlocked by a rewarded video.
        log->LogEvent("unlock_item", "item_category", category, "item_name", item, "unlock_type",
                      "video_rewarded");
    }
}

void DecorAnalytics::LogOnce(std::string_view event) {
    if (auto* log = Logger()) log->LogEventOnlyOne(event);
}
