/*
 * Turns frame time into whole fixed steps and rotates by their number, carrying the remainder into
 * the next frame so that the speed does not follow the frame rate.
 */
#include "core/ui/AnimationRotate.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Time.h"

void AnimationRotate::Update() {
    // The cap of 1/3 s allows at most 16 steps in a frame: 16 x 0.02 is 0.32, and about 0.013 s
    // stays pending.
    pending_ = std::min(pending_ + engine::Time::deltaTime(), MAX_CATCH_UP);
    int steps = 0;
    // A little slack so that 50 frames of 0.02 s make 50 steps, not 49.
    while (pending_ >= PHYSICS_STEP - 1e-5f) {
        pending_ -= PHYSICS_STEP;
        ++steps;
    }
    if (steps == 0) return;
    engine::Vec3 angles = transform().localEulerAngles();
    angles.z = std::fmod(angles.z + rotateSpeed * static_cast<float>(steps), 360.0f);
    transform().SetLocalEulerAngles(angles);
}
