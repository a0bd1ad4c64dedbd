// EventScreens: the three event screens ("Popups/PopupEventWedding",
// "PopupEventHalloween", "PopupEventChristmas") and the hub that lists them
// ("Popups/PopupEvent"), built in code.
#pragma once

#include <string>

#include "core/FashionEventConfig.h"

namespace engine {
class GameObject;
}

class EventScreens {
public:
    static constexpr const char* HUB_POPUP = "PopupEvent";

    static std::string PopupName(int eventType);
    static engine::GameObject* BuildEventScreen(engine::GameObject* parent, FashionEventType type);
    static engine::GameObject* BuildHub(engine::GameObject* parent);
};
