// UiDrawState: what the objects above a UI object pass down to it while the
// canvases are walked: the canvas-group alpha and raycast rule, and the clip
// rectangle of any scroll view it sits in.
#pragma once

#include "ui/DisplayList.h"

namespace engine {

struct UiDrawState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    CanvasRect clip;  // canvas points; meaningful when clipped

    // True when p lies inside the clip (or nothing clips).
    bool InsideClip(Vec2 p) const {
        return !clipped ||
               (p.x >= clip.x && p.x <= clip.x + clip.w && p.y >= clip.y && p.y <= clip.y + clip.h);
    }
};

}  // namespace engine
