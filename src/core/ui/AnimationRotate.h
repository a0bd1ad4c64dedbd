// AnimationRotate: turns its object a fixed angle every physics step (50 a
// second), for decorations that spin slowly and evenly.
#pragma once

#include "runtime/Component.h"

class AnimationRotate : public engine::Component {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    // At most this much game time is caught up in one frame after a stall.
    static constexpr float MAX_CATCH_UP = 1.0f / 3.0f;

    float rotateSpeed = -1.0f;  // degrees per physics step

    void Update() override;

private:
    float pending_ = 0.0f;  // game time not yet turned into steps
};
