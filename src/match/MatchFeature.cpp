#include "match/MatchFeature.h"

#include "core/GameRegistry.h"
#include "match/events/EventScreens.h"

void MatchFeature::Register(GameRegistry& registry) {
    // Fashion events: the hub and one screen per event.
    registry.AddPopup(EventScreens::HUB_POPUP, &EventScreens::BuildHub);
    for (int i = 0; i < 3; ++i) {
        const auto type = static_cast<FashionEventType>(i);
        registry.AddPopup(EventScreens::PopupName(i),
                          [type](engine::GameObject* parent) { return EventScreens::BuildEventScreen(parent, type); });
    }
}
