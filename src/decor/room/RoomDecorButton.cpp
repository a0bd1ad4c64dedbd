/*
 * Gives the part's image its alpha threshold for hit tests on waking and passes clicks, with the
 * part's number, to RoomDecor.
 */
#include "decor/room/RoomDecorButton.h"

#include "decor/room/RoomDecor.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"

void RoomDecorButton::Awake() {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        image->alphaHitTestMinimumThreshold = alphaHitMinimumThreshold;
    }
}

void RoomDecorButton::OnPointerClick(engine::PointerEventData&) {
    if (roomDecor) roomDecor->OnRoomTapped(roomDecorIndex);
}
