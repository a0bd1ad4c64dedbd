// BackPopup: the in-game "leave this screen?" question ("Popups/PopupBack").
// Its native ad shows exactly when the remote "native_exit_gameplay" is on;
// while it is up the main UI layer is drawn by the camera, and it goes back
// to overlay when the popup closes. Leaving runs the opener's action, or
// goes home when none was given.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class AnimationPopup;

class BackPopup : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "PopupBack";
    static constexpr const char* NATIVE_PLACEMENT = "native_exit_gameplay";

    engine::Ref<engine::GameObject> nativeExitGameplay;
    engine::Ref<AnimationPopup> animator;
    std::function<void()> actionYesTapped;  // set by the opener

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void OnDisable() override;
    void OnYesTapped();
};
