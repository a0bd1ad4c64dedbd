/*
 * Forwards analytics events to the service hub's logger and sound numbers to GameSound. The hub is
 * looked up again for each event, so one sent before the hub exists is dropped, not queued, while
 * later ones get through.
 */
#include "dolls/dressup/DressUpLog.h"

#include "core/popups/GameSound.h"
#include "services/GameServiceController.h"

namespace {

FirebaseEventController* Logger() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->firebaseEvent.get() : nullptr;
}

}  // namespace

void DressUpLog::Event(std::string_view name) {
    if (auto* log = Logger()) log->LogEvent(name);
}

void DressUpLog::Event(std::string_view name, std::string_view param, std::string_view value) {
    if (auto* log = Logger()) log->LogEvent(name, param, value);
}

void DressUpLog::Event(std::string_view name,
                       const std::vector<std::pair<std::string, std::string>>& params) {
    FirebaseEventController* log = Logger();
    if (!log) return;
    // The pairs are copied into the logger's own list type, in their given order, and that list is
    // then moved into the call.
    FirebaseEventController::Parameters list;
    for (const auto& [key, value] : params) list.emplace_back(key, value);
    log->LogEvent(name, std::move(list));
}

void DressUpLog::Sound(int index) {
    GameSound::Play(index);
}

void DressUpLog::Music(int index) {
    GameSound::PlayMusic(index);
}
