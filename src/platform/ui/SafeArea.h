// SafeArea: keeps a panel inside the device's safe area (clear of notches
// and rounded corners) by setting its anchors in its parent, normally a
// full-screen child of the canvas. The safe area comes from UiScreen.
#pragma once

#include "runtime/Component.h"

namespace engine {

class SafeArea : public Component {
public:
    void Awake() override;
    void Apply();
};

}  // namespace engine
