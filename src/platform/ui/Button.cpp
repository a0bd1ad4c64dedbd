#include "ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    // Invoke runs a copy of the listeners, so one that destroys this button
    // (a popup's close button) is safe; nothing here touches it afterwards.
    onClick.Invoke();
}

}  // namespace engine
