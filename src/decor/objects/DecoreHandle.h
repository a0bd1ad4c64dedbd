// DecoreHandle: a drag handle of a placed object's control panel — the
// scale handle (press begins the gesture, drags scale, release ends it) or
// the rotate handle (drags turn the object). It follows the pointer from
// the first pixel.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "ui/IDragHandler.h"
#include "ui/IEndDragHandler.h"
#include "ui/IInitializePotentialDragHandler.h"
#include "ui/IPointerDownHandler.h"
#include "ui/IPointerUpHandler.h"

class DecoreObject;

class DecoreHandle : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    enum class Kind { Scale, Rotate };

    Kind kind = Kind::Scale;
    engine::Ref<DecoreObject> target;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnInitializePotentialDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
};
