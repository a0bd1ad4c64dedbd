/*
 * Converts between window pixels, canvas points and world positions, working from the window size,
 * the reference size and the scale mode. The scale factor comes first, canvas size and origin
 * follow from it, and the point conversions use those; none of these results is stored. Changing
 * an input raises a version shared by all screens, which tells holders of remembered results to
 * work them out again.
 */
#include "ui/UiScreen.h"

#include <algorithm>
#include <cmath>

#include "runtime/Engine.h"

namespace engine {

// Until a window size is reported the window equals the reference, so the scale is 1 and the
// origin is 0, 0.
UiScreen::UiScreen(Engine&) {
    screen_ = reference_;
    ++mappingVersion_;
}

UiScreen& UiScreen::Get() {
    return Engine::Get().Module<UiScreen>();
}

void UiScreen::SetScreenSize(float width, float height) {
    // A minimised window reports 0 x 0; keep the mapping finite.
    screen_ = {std::max(1.0f, width), std::max(1.0f, height)};
    ++mappingVersion_;
}

void UiScreen::SetReferenceResolution(Vec2 size) {
    reference_ = {std::max(1.0f, size.x), std::max(1.0f, size.y)};
    ++mappingVersion_;
}

void UiScreen::SetScaleMode(CanvasScaleMode mode, float matchWidthOrHeight) {
    mode_ = mode;
    match_ = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    ++mappingVersion_;
}

float UiScreen::scaleFactor() const {
    float sx = screen_.x / reference_.x;
    float sy = screen_.y / reference_.y;
    if (mode_ == CanvasScaleMode::Letterbox) return std::min(sx, sy);
    // Blend in log space, so that halving one side and doubling the other
    // meet in the middle at a match of 0.5.
    float logScale = std::lerp(std::log2(sx), std::log2(sy), match_);
    // With sx = 2, sy = 0.5 and a match of 0.5, the logs 1 and -1 average to 0, giving a scale of
    // 1; a plain average would give 1.25.
    return std::exp2(logScale);
}

Vec2 UiScreen::canvasSize() const {
    if (mode_ == CanvasScaleMode::Letterbox) return reference_;
    float s = scaleFactor();
    return {screen_.x / s, screen_.y / s};
}

// Half of what the canvas leaves over goes on each side. A 1080 x 2400 window letterboxing 1080 x
// 1920 has scale 1 and origin 0, 240.
Vec2 UiScreen::canvasOrigin() const {
    Vec2 shown = canvasSize() * scaleFactor();
    return {(screen_.x - shown.x) * 0.5f, (screen_.y - shown.y) * 0.5f};
}

Vec2 UiScreen::ScreenToCanvas(Vec2 screenPixel) const {
    Vec2 o = canvasOrigin();
    float s = scaleFactor();
    return {(screenPixel.x - o.x) / s, (screenPixel.y - o.y) / s};
}

Vec2 UiScreen::CanvasToScreen(Vec2 canvasPoint) const {
    Vec2 o = canvasOrigin();
    float s = scaleFactor();
    return {o.x + canvasPoint.x * s, o.y + canvasPoint.y * s};
}

Vec3 UiScreen::CanvasToWorld(Vec2 canvasPoint) const {
    return {canvasPoint.x, canvasSize().y - canvasPoint.y, 0.0f};
}

Vec2 UiScreen::WorldToCanvas(Vec3 world) const {
    return {world.x, canvasSize().y - world.y};
}

void UiScreen::SetSafeArea(CanvasRect screenPixels) {
    safeArea_ = screenPixels;
}

CanvasRect UiScreen::safeArea() const {
    if (safeArea_) return *safeArea_;
    return {0.0f, 0.0f, screen_.x, screen_.y};
}

}  // namespace engine
