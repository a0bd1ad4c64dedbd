// PopupAnimationType: how a popup's content enters and leaves the screen.
// The numbers are the stored values of authored popups, so keep them fixed.
#pragma once

enum class PopupAnimationType {
    scale = 0,      // grows from nothing with a small overshoot
    moveLeft = 1,   // slides in from the left edge
    moveRight = 2,  // slides in from the right edge
    moveDown = 3,   // rises from below the screen into place
    none = 4,       // appears and disappears at once
};
