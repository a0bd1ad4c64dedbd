// Camera: draws the canvases set to camera mode that name it. Cameras draw in
// order of depth, all of them below the overlay canvases; the lowest camera's
// background colour clears the frame. The game is 2D, so the view is the
// whole canvas space (orthographic, one canvas unit per world unit) — unless
// the camera renders into a target: then it draws nothing on the screen
// itself, and a CameraImage shows the part of canvas space it looks at.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"

namespace engine {

class Camera : public Component {
public:
    float depth = 0.0f;
    Color backgroundColor{0.98f, 0.93f, 0.95f, 1.0f};
    // Drawn only through a CameraImage, never on the screen.
    bool rendersToTarget = false;
    // What a target camera looks at: this size of canvas space around the
    // canvas's middle moved by the camera's position; zero: the whole canvas.
    Vec2 viewSize{0.0f, 0.0f};
};

}  // namespace engine
