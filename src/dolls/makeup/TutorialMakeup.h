// TutorialMakeup: the makeup hint of the first match: a hand that moves from
// the makeup tool to a marked area of the face, over and over, while the
// mark pulses. It exists only on the tutorial screen; reachable as the
// scene's single instance while it does.
#pragma once

#include "runtime/Object.h"
#include "runtime/Singleton.h"

namespace engine {
class Image;
}

class TutorialMakeup : public engine::SingleInstance<TutorialMakeup> {
public:
    static constexpr float ANIMATION_DELAY = 0.1f;
    static constexpr float HAND_SECONDS = 1.5f;
    static constexpr float BORDER_SECONDS = 1.0f;

    engine::Ref<engine::Image> border;
    engine::Ref<engine::Image> hand;
    // Where the hand starts: the makeup tool's holder.
    engine::Ref<engine::GameObject> toolHolder;

    void Awake() override;
    void Show();
    void Hide();
    void StartAnimation();
};
