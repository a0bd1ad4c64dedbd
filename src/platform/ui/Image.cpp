/*
 * Turns a sprite or plain colour into one draw command and answers whether a point hits it.
 * Drawing and hit-testing both start from the same fitted rect, so the letterbox margins of an
 * aspect-preserving image are neither painted nor, once an alpha threshold is set, tappable. The
 * sprite's natural size feeds the aspect fit, the tile size and the native sizing.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/RenderServices.h"

namespace engine {

namespace {

// The floor keeps the division in NativeSize finite: a multiplier of 0 or below counts as 0.01, so
// a 64-pixel sprite measures 6400.
float SafeMultiplier(float m) {
    return std::max(0.01f, m);
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// If either side is unknown both come back as 0, which is why callers test x alone before dividing
// by y.
Vec2 Image::NativeSize() const {
    if (sprite.empty()) return {};
    Vec2 px = RenderServices::Current().SpriteSize(sprite);
    if (px.x <= 0.0f || px.y <= 0.0f) return {};
    float m = SafeMultiplier(pixelsPerUnitMultiplier);
    return {px.x / m, px.y / m};
}

void Image::SetNativeSize() {
    Vec2 size = NativeSize();
    if (size.x <= 0.0f) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(size);
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect || type == ImageType::Tiled || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    Vec2 native = NativeSize();
    if (native.x <= 0.0f) return r;
    float spriteAspect = native.x / native.y;
    Vec2 pivot = rectTransform().pivot();
    // A rect wider than the sprite loses width, otherwise height, and the pivot shares out the
    // slack: a 200 by 100 rect with a square sprite and pivot x 0.5 becomes 100 wide, moved right
    // by 50.
    if (r.width / r.height > spriteAspect) {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Draw(DisplayListWriter& out, const UiDrawState& state) {
    if (DrawColor(state).a <= 0.0f) return;
    if (type == ImageType::Filled && fillAmount_ <= 0.0f) return;
    Rect r = DrawnRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    DrawCommand& cmd = PlaceCommand(
        out, sprite.empty() ? DrawCommand::Kind::SolidRect : DrawCommand::Kind::Sprite, r, state);
    cmd.sprite = sprite;
    if (type == ImageType::Tiled) {
        Vec2 tile = NativeSize();
        if (tile.x > 0.0f) {
            // Tiles follow the object's world scale; fabs keeps their size positive when a
            // negative scale mirrors it.
            Vec3 scale = transform().lossyScale();
            cmd.tiled = true;
            cmd.tileWidth = tile.x * std::fabs(scale.x);
            cmd.tileHeight = tile.y * std::fabs(scale.y);
        }
    } else if (type == ImageType::Sliced && border.horizontal() + border.vertical() > 0.0f &&
               pixelsPerUnitMultiplier > 0.0f) {
        Vec3 scale = transform().lossyScale();
        cmd.sliced = true;
        cmd.sliceBorder = border;
        // With a scale of 2 and a multiplier of 4 the border is drawn at 0.5 of its natural size.
        cmd.sliceScale = std::fabs(scale.x) / pixelsPerUnitMultiplier;
    } else if (type == ImageType::Filled) {
        cmd.filled = true;
        cmd.fillMethod = fillMethod;
        cmd.fillOrigin = fillOrigin;
        cmd.fillAmount = fillAmount_;
        cmd.fillClockwise = fillClockwise;
    }
}

bool Image::HitTest(Vec2 localPoint) const {
    if (alphaHitTestMinimumThreshold <= 0.0f || sprite.empty()) return true;
    Rect r = DrawnRect();
    if (r.width <= 0.0f || r.height <= 0.0f || !r.Contains(localPoint)) return false;
    // u, v from the top-left corner, as the sprite is stored.
    float dx = localPoint.x - r.x;
    float dy = r.yMax() - localPoint.y;
    float u = dx / r.width, v = dy / r.height;
    if (type == ImageType::Tiled) {
        Vec2 tile = NativeSize();
        if (tile.x > 0.0f) {
            // Wraps the point into its tile, counting from the top-left corner: at dx 70 with
            // tiles 32 wide, 6 is left over and u is 0.1875.
            u = std::fmod(dx, tile.x) / tile.x;
            v = std::fmod(dy, tile.y) / tile.y;
        }
    }
    float alpha = RenderServices::Current().SpriteAlphaAt(sprite, std::clamp(u, 0.0f, 1.0f),
                                                          std::clamp(v, 0.0f, 1.0f));
    return alpha >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
