// QuitPopup: the back key's "leave the game?" question on the start-up
// canvas ("Popups/QuitPopup"). Its native ad shows only with the remote
// "native_exit" on and never over the home scene.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class QuitPopup : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "QuitPopup";
    static constexpr const char* NATIVE_PLACEMENT = "native_exit";
    static constexpr const char* HOME_SCENE_NAME = "home_scene";

    engine::Ref<engine::GameObject> nativeExit;  // the native-ad panel

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    // Whether the native ad may show over the active scene.
    static bool NativeAllowedHere();
};
