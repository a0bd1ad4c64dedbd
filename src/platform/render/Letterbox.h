// Letterbox: how the reference canvas sits in a window or picture of another
// shape — scaled uniformly to fit, centred, with bars on the two free sides.
// Maps canvas points to target pixels for drawing and back for pointer
// input. Pure arithmetic, the same for every renderer.
#pragma once

#include "runtime/Math.h"
#include "ui/DisplayList.h"

namespace engine {

class Letterbox {
public:
    Letterbox(float targetWidth, float targetHeight, float canvasWidth, float canvasHeight);

    float scale() const { return scale_; }   // target pixels per canvas unit
    Vec2 offset() const { return offset_; }  // where the canvas's top-left lands
    // The canvas's area in target pixels (the part between the bars).
    CanvasRect content() const;

    Vec2 ToTarget(Vec2 canvasPoint) const { return offset_ + canvasPoint * scale_; }
    CanvasRect ToTarget(const CanvasRect& canvasRect) const;
    Vec2 ToCanvas(Vec2 targetPoint) const { return (targetPoint - offset_) * (1.0f / scale_); }

private:
    float scale_ = 1.0f;
    Vec2 offset_;
    Vec2 canvas_;
};

}  // namespace engine
