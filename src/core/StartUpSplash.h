// StartUpSplash: the loading screen the window shows from its very first
// frame, while the start-up scene starts the services and asks for consent,
// until the loading bar takes over (or a scene is loaded). The start-up
// canvas carries it beneath its popups; it hides itself for good then.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class StartUpSplash : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "StartUpSplash";

    // Builds the splash under the canvas; `loadingPopup` is the loading
    // bar's screen that replaces it.
    static StartUpSplash* Build(engine::GameObject* canvas, engine::GameObject* loadingPopup);

    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> loadingPopup_;
};
