// PopupEvent: the hub of the three fashion events with their remaining
// time; a running event's go button opens its screen, an ended one shows
// its lock and "Ended".
#pragma once

#include <array>

#include "match/events/EventManager.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CachePopup;

class PopupEvent : public engine::Component {
public:
    std::array<engine::Ref<engine::Text>, EventManager::EVENT_COUNT> textEnds;
    std::array<engine::Ref<engine::GameObject>, EventManager::EVENT_COUNT> listLockImages;
    std::array<engine::Ref<engine::GameObject>, EventManager::EVENT_COUNT> listGoButtons;
    std::array<engine::Ref<CachePopup>, EventManager::EVENT_COUNT> screens;

    void OnEnable() override;
    void Start() override;
    void UpdateView();
    void UpdateCell(int eventType);
    void OnGoTapped(int eventType);
    // A match on topic `eventIndex` for event `type`, with no price.
    static bool LoadToCharacterScene(int eventIndex, FashionEventType type);
};
