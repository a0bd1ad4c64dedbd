// Selectable: the base of the controls a player presses (buttons, toggles,
// input fields, sliders). It knows whether it is interactable (its own flag
// and every canvas group above it), and shows its state on its target
// graphic: a tint while pressed or disabled, and an optional press scale.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/IPointerDownHandler.h"
#include "ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The graphic that shows the state; the object's own graphic by default.
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Below 1 the object shrinks while held (a press-down feel).
    float pressedScale = 1.0f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, active and enabled, and allowed by the canvas groups.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // Makes this the event system's selected object.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void RefreshState();

private:
    void SetPressed(bool pressed);

    bool interactable_ = true;
    bool pressed_ = false;
    Vec3 scaleBeforePress_;
};

}  // namespace engine
