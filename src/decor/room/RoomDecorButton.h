// RoomDecorButton: a drawn part of the room; a tap on its painted pixels
// (not the clear ones around it) opens the part's variants.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "ui/IPointerClickHandler.h"

class RoomDecor;

class RoomDecorButton : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<RoomDecor> roomDecor;
    int roomDecorIndex = 0;
    float alphaHitMinimumThreshold = 0.5f;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& event) override;
};
