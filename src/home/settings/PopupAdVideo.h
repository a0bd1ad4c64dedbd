// PopupAdVideo: "watch a video for this?" with the opener's action on yes
// ("Popups/PopupAdVideo"). Hiding it forgets the action, so a later opening
// never runs an earlier opener's.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class AnimationPopup;

class PopupAdVideo : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "PopupAdVideo";

    std::function<void()> actionYesTapped;  // set by the opener
    engine::Ref<AnimationPopup> animator;
    engine::Ref<engine::Text> message;  // the opener may say what the video gives

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnDisable() override { actionYesTapped = nullptr; }
    void OnYesTapped();
    void OnHide();
};
