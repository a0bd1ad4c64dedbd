// Button: runs its onClick listeners when tapped (down and up on it without
// a drag). A button that is not interactable ignores taps.
#pragma once

#include "ui/IPointerClickHandler.h"
#include "ui/Selectable.h"
#include "ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    // A click from code, as a tap would do it.
    void Press();
};

}  // namespace engine
