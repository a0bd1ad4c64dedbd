// Image: draws a sprite (by resource path) or, without one, a solid
// rectangle of its colour. Simple stretches the sprite over the rect, Sliced
// keeps its border (rounded corners, frames) at its natural size and
// stretches the middle, Tiled repeats it at its natural size, Filled draws
// only part of it (progress bars, radial timers). Taps on pixels more transparent than
// alphaHitTestMinimumThreshold pass through (round buttons on a square rect).
#pragma once

#include <string>

#include "ui/Graphic.h"
#include "ui/RectOffset.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Which edge or corner the fill starts from (0: left, bottom, or the
    // first corner of a radial fill).
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Sliced: the border of the sprite, in its natural units, that keeps its
    // size; an empty border draws as Simple.
    RectOffset border;
    // Tiled: tiles are the sprite's size divided by this; Sliced: the border
    // is divided by it.
    float pixelsPerUnitMultiplier = 1.0f;
    bool preserveAspect = false;
    // 0 counts every tap inside the rect; 0.5 ignores mostly clear pixels.
    float alphaHitTestMinimumThreshold = 0.0f;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Sizes the rect to the sprite's natural size (anchors collapse to
    // anchorMin). Does nothing when the sprite's size is unknown.
    void SetNativeSize();
    // The sprite's natural size in canvas units; {0,0} when unknown.
    Vec2 NativeSize() const;
    // The part of the rect the sprite covers (smaller with preserveAspect).
    Rect DrawnRect() const;

    void Draw(DisplayListWriter& out, const UiDrawState& state) override;
    bool HitTest(Vec2 localPoint) const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
