// OverlayPanel: a panel that needs the main UI layer drawn as an overlay
// while it is shown (it sits over what the camera draws). When it goes the
// layer returns to camera mode, unless the makeup mode still wants overlay.
#pragma once

#include "runtime/Component.h"

class OverlayPanel : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
