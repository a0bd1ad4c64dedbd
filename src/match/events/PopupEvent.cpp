/*
 * Keeps the hub's cells in step with EventManager and opens an event's screen on a tap. Each
 * enable redraws the cells, and from Start on each refreshed signal does too. A tap logs the event
 * and passes its CachePopup to MainPopupBridge.
 */
#include "match/events/PopupEvent.h"

#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "match/fashion/MatchEntry.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Text.h"

namespace {

// Does nothing when the service hub or its firebaseEvent is absent.
void Log(const std::string& event) {
    if (GameServiceController* hub = GameServiceController::Instance()) {
        if (hub->firebaseEvent) hub->firebaseEvent->LogEvent(event);
    }
}

}  // namespace

void PopupEvent::OnEnable() {
    UpdateView();
    Log("popup_event_show");
}

void PopupEvent::Start() {
    if (EventManager* events = EventManager::Instance())
        events->refreshed.Connect(this, [this] { UpdateView(); });
}

void PopupEvent::UpdateView() {
    for (int i = 0; i < EventManager::EVENT_COUNT; ++i) UpdateCell(i);
}

void PopupEvent::UpdateCell(int i) {
    if (i < 0 || i >= EventManager::EVENT_COUNT) return;
    const auto type = static_cast<FashionEventType>(i);
    // The stored flag stands in when there is no manager or no entry; otherwise the manager's live
    // state replaces it.
    bool ended = EventManager::IsEventEnded(type);
    std::string remain;
    if (EventManager* events = EventManager::Instance()) {
        if (const EventConfigData* e = events->Get(type)) {
            ended = e->isEnded;
            remain = e->textRemainTime;
        }
    }
    // Exactly one of the go button and the lock is active.
    if (engine::GameObject* go = listGoButtons[i].get()) go->SetActive(!ended);
    if (engine::GameObject* lock = listLockImages[i].get()) lock->SetActive(ended);
    if (engine::Text* t = textEnds[i].get()) t->text = ended ? "Ended" : "Ends in: " + remain;
}

void PopupEvent::OnGoTapped(int i) {
    if (i < 0 || i >= EventManager::EVENT_COUNT) return;
    // Index 1 logs "popup_event_go_halloween".
    Log(std::string("popup_event_go_") + FashionEventTypeName(static_cast<FashionEventType>(i)));
    MainPopupBridge::Open(screens[i].get());
}

bool PopupEvent::LoadToCharacterScene(int eventIndex, FashionEventType type) {
    return MatchEntry::StartMatch(eventIndex, static_cast<int>(type));
}
