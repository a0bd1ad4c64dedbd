#include "core/ui/RotateLoop.h"

#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "ui/RectTransform.h"

void RotateLoop::Update() {
    engine::Transform& t = panel ? panel->transform() : transform();
    engine::Vec3 angles = t.localEulerAngles();
    // Kept within one turn so that a long spin never loses precision.
    angles.z = std::fmod(angles.z + rotateSpeed * engine::Time::deltaTime(), 360.0f);
    t.SetLocalEulerAngles(angles);
}
