// PointerEventData: one pointer's press as the event system tracks it from
// down to up, handed to every pointer and drag handler. Positions are canvas
// points (y down from the top-left).
#pragma once

#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                 // now
    Vec2 pressPosition;            // where the press began
    Vec2 delta;                    // moved since the previous event
    Vec2 screenPosition;           // now, in screen pixels
    Ref<GameObject> hit;           // topmost raycast target under the pointer now
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool dragging = false;
    // Still a tap: the pointer has not moved beyond the drag threshold.
    bool eligibleForClick = false;
    // A drag handler may clear it on initialise-potential-drag to follow the
    // pointer from the first pixel (sliders).
    bool useDragThreshold = true;
};

}  // namespace engine
