/*
 * Runs an event match either through the function given to SetStart or, when that is empty, by
 * filling GameManagerData and loading the scene.
 */
#include "match/events/EventMatchEntry.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "resources/Resources.h"

namespace {

EventMatchEntry::StartFn& Override() {
    // A local static is constructed on the first call, so SetStart and Start may come in either
    // order.
    static EventMatchEntry::StartFn start;
    return start;
}

}  // namespace

void EventMatchEntry::SetStart(StartFn start) { Override() = std::move(start); }

void EventMatchEntry::Start(int topicIndex, FashionEventType eventType) {
    if (Override()) {
        Override()(topicIndex, eventType);
        return;
    }
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    manager->fashionEventIndexToSumScore = static_cast<int>(eventType);
    auto topics = engine::Resources::Load<FashionEventConfigScriptable>("Config/FashionEventConfig");
    // A failed load or an index outside the list leaves selectedFashionEvent unchanged.
    if (topics && topicIndex >= 0 && topicIndex < static_cast<int>(topics->listFashionEvents.size())) {
        manager->selectedFashionEvent = topics->listFashionEvents[topicIndex];
    }
    manager->SetRandomEnemyName();
    manager->LoadToScene(GameScenes::CHARACTER_SCENE, 1.0f);
}
