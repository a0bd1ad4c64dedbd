// Toggle: a switch that flips isOn when tapped (sound and music settings),
// showing its `graphic` (a check mark) only while on.
#pragma once

#include "runtime/Object.h"
#include "ui/IPointerClickHandler.h"
#include "ui/Selectable.h"
#include "ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void OnPointerClick(PointerEventData& event) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
