// BlurResize: a dimmed backdrop that grows in behind a popup. When shown its
// image goes clear; a moment later it is stretched well past the screen,
// centred on the main UI layer, and its parent zooms back from ten times
// its size while the image fades up.
#pragma once

#include "runtime/Component.h"
#include "tween/TweenHandle.h"

class BlurResize : public engine::Component {
public:
    static constexpr float RESIZE_DELAY = 0.3f;
    static constexpr float GROW_DURATION = 0.3f;
    static constexpr float END_ALPHA = 0.8f;
    static constexpr float START_PARENT_SCALE = 10.0f;
    static constexpr float EXTRA_HEIGHT = 300.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Resize();
    void Grow();

    engine::TweenHandle scaleTween_;
    engine::TweenHandle fadeTween_;
};
