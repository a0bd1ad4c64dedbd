// TapFX: the sparkle under the player's finger. On every touch or click the
// effect object is switched off, moved to the touched point and switched on
// again, which restarts it. Each scene's UI carries one.
#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

class TapFX : public engine::Component {
public:
    engine::Ref<engine::GameObject> effect;
    // Particles thrown when the effect carries a particle burst.
    int burstCount = 8;

    void Update() override;
};
