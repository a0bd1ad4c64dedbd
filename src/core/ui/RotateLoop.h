// RotateLoop: spins a panel about the view axis at a steady speed (loading
// spinners, shining rays behind rewards).
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class RectTransform;
}

class RotateLoop : public engine::Component {
public:
    float rotateSpeed = -200.0f;               // degrees per second; negative turns clockwise
    engine::Ref<engine::RectTransform> panel;  // this object when unset

    void Update() override;
};
