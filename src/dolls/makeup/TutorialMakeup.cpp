/*
 * Shows and hides a looping hand and a pulsing border. Show places and activates both, then starts
 * the tweens after a short delay; Hide stops them and deactivates both. MakeupTool calls Hide on a
 * press and Show when a tutorial release leaves too much cover.
 */
#include "dolls/makeup/TutorialMakeup.h"

#include "runtime/GameObject.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/UiTween.h"

void TutorialMakeup::Awake() {
    ClaimInstance(false);
}

void TutorialMakeup::Show() {
    if (!hand || !border) return;
    engine::GameObject* handObject = hand->gameObject();
    // In front of everything on the hint's screen: the parent three levels up.
    engine::GameObject* top = gameObject();
    for (int i = 0; i < 3 && top->parent(); ++i) top = top->parent();
    handObject->SetParent(top);
    handObject->SetAsLastSibling();
    // Set after the reparenting and before the animation, since the hand's move starts from where
    // it stands.
    if (toolHolder) handObject->transform().SetPosition(toolHolder->transform().position());
    border->gameObject()->SetActive(true);
    handObject->SetActive(true);
    engine::Ref<TutorialMakeup> self(this);
    Invoke(
        [self] {
            if (self) self->StartAnimation();
        },
        ANIMATION_DELAY);
}

void TutorialMakeup::Hide() {
    if (hand) {
        engine::KillTweensOf(hand->gameObject());
        hand->gameObject()->SetActive(false);
    }
    if (border) {
        engine::KillTweensOf(border->gameObject());
        // The fade targets the image, not its object, so both are cleared.
        engine::KillTweensOf(border.get());
        border->gameObject()->SetActive(false);
    }
}

void TutorialMakeup::StartAnimation() {
    if (!hand || !border) return;
    // Repeated Show calls would otherwise stack endless loops.
    engine::KillTweensOf(hand->gameObject());
    engine::KillTweensOf(border->gameObject());
    engine::KillTweensOf(border.get());
    engine::DOMove(hand->transform(), border->transform().position(), HAND_SECONDS)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    // Starting at 0 makes the yoyo run 0 to 1 and back, a two-second pulse.
    border->color.a = 0.0f;
    engine::DOFade(*border, 1.0f, BORDER_SECONDS)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
