#include "ui/Selectable.h"

#include "runtime/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/ISelectHandler.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    RefreshState();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) SetPressed(false);
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(*gameObject());
}

void Selectable::Select() {
    EventSystem::Get().SetSelectedGameObject(gameObject());
}

void Selectable::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (pressedScale == 1.0f) return;
    Transform& t = transform();
    if (pressed) {
        scaleBeforePress_ = t.localScale();
        t.SetLocalScale(scaleBeforePress_ * pressedScale);
    } else {
        t.SetLocalScale(scaleBeforePress_);
    }
}

void Selectable::RefreshState() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!IsInteractable()) {
        g->SetStateTint(disabledColor);
    } else {
        g->SetStateTint(pressed_ ? pressedColor : normalColor);
    }
}

// Canvas groups can lock a control at any time; look again every frame.
void Selectable::LateUpdate() {
    RefreshState();
}

// Switched back on: drop the disabled tint now, not at the next late update.
void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    SetPressed(false);
    RefreshState();
}

void Selectable::OnDestroy() {
    // The graphic may outlive us (the control removed, the picture kept).
    if (Graphic* g = targetGraphic.get()) g->SetStateTint({});
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    RefreshState();
    // Controls that take focus (input fields) become the selection.
    if (dynamic_cast<ISelectHandler*>(this)) Select();
}

void Selectable::OnPointerUp(PointerEventData&) {
    SetPressed(false);
    RefreshState();
}

}  // namespace engine
