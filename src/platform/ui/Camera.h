// Camera: draws the canvases set to camera mode that name it. Cameras draw in
// order of depth, all of them below the overlay canvases; the lowest camera's
// background colour clears the frame. The game is 2D, so the view is always
// the whole canvas space (orthographic, one canvas unit per world unit).
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"

namespace engine {

class Camera : public Component {
public:
    float depth = 0.0f;
    Color backgroundColor{0.98f, 0.93f, 0.95f, 1.0f};
};

}  // namespace engine
