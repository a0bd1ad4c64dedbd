/*
 * Passes pointer events on a handle to its DecoreObject: a scale handle brackets its drags with
 * OnBeginScale and OnScaleEnd, a rotate handle needs no such bracket. Without a target, presses
 * and drags do nothing.
 */
#include "decor/objects/DecoreHandle.h"

#include "decor/objects/DecoreObject.h"
#include "ui/PointerEventData.h"

void DecoreHandle::OnPointerDown(engine::PointerEventData& event) {
    if (!target) return;
    // The press counts as a tap on the object, so its panel stays open.
    target->isSelected = true;
    if (kind == Kind::Scale) target->OnBeginScale(event.screenPosition);
}

void DecoreHandle::OnPointerUp(engine::PointerEventData&) {
    if (!target) return;
    // Set again because the object's LateUpdate clears it on a release.
    target->isSelected = true;
    if (kind == Kind::Scale) target->OnScaleEnd();
}

void DecoreHandle::OnInitializePotentialDrag(engine::PointerEventData& event) {
    event.useDragThreshold = false;
}

void DecoreHandle::OnDrag(engine::PointerEventData& event) {
    if (!target) return;
    if (kind == Kind::Scale) {
        target->OnScale(event.screenPosition);
    } else {
        target->OnRotate(event.screenPosition);
    }
}

void DecoreHandle::OnEndDrag(engine::PointerEventData&) {
    // Ending twice is harmless: OnScaleEnd just clears isScale.
    if (target && kind == Kind::Scale) target->OnScaleEnd();
}
