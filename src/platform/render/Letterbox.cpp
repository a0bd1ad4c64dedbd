/*
 * Fits a canvas into a target at one scale, the smaller of the two ratios, and centres it.
 */
#include "render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(float targetWidth, float targetHeight, float canvasWidth, float canvasHeight)
    : canvas_{canvasWidth, canvasHeight} {
    // Written as a negation so that NaN sizes fail too; scale_ then stays 1, which ToCanvas can
    // divide by.
    if (!(targetWidth > 0.0f && targetHeight > 0.0f && canvasWidth > 0.0f && canvasHeight > 0.0f))
        return;
    // A 1080 x 1920 canvas in 1000 x 1000 scales by 0.5208.
    scale_ = std::min(targetWidth / canvasWidth, targetHeight / canvasHeight);
    // Bars of whole pixels keep the canvas's edges sharp.
    offset_ = {std::round((targetWidth - canvasWidth * scale_) * 0.5f),
               std::round((targetHeight - canvasHeight * scale_) * 0.5f)};
}

CanvasRect Letterbox::content() const {
    return ToTarget(CanvasRect{0.0f, 0.0f, canvas_.x, canvas_.y});
}

CanvasRect Letterbox::ToTarget(const CanvasRect& r) const {
    Vec2 at = ToTarget(Vec2{r.x, r.y});
    return {at.x, at.y, r.w * scale_, r.h * scale_};
}

}  // namespace engine
