// UiScreen: how the canvas sits in the window. Every canvas shares one canvas
// space (the 1080 x 1920 reference, y down from the top-left in draw lists;
// y up from the bottom-left in world positions). The render backend reports
// the window size and the device its safe area; pointer input and the
// automation driver map between screen pixels and canvas points here.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/Math.h"
#include "ui/DisplayList.h"

namespace engine {

class Engine;

enum class CanvasScaleMode {
    // The whole reference canvas is shown, scaled to fit; bars fill the rest.
    Letterbox,
    // The canvas grows along one axis to fill the window, matching the
    // reference width (match 0), height (match 1) or a blend in between.
    MatchWidthOrHeight,
};

class UiScreen {
public:
    explicit UiScreen(Engine& engine);
    // The current engine's screen.
    static UiScreen& Get();

    // Window size in pixels; values below one pixel are taken as one.
    void SetScreenSize(float width, float height);
    Vec2 screenSize() const { return screen_; }

    void SetReferenceResolution(Vec2 size);
    Vec2 referenceResolution() const { return reference_; }
    void SetScaleMode(CanvasScaleMode mode, float matchWidthOrHeight = 0.0f);
    CanvasScaleMode scaleMode() const { return mode_; }
    float matchWidthOrHeight() const { return match_; }

    // Size of the canvas in canvas units.
    Vec2 canvasSize() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Screen pixel where the canvas's top-left corner lies.
    Vec2 canvasOrigin() const;

    Vec2 ScreenToCanvas(Vec2 screenPixel) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    // Canvas point (y down) to world position (y up, canvas units) and back.
    Vec3 CanvasToWorld(Vec2 canvasPoint) const;
    Vec2 WorldToCanvas(Vec3 world) const;

    // Safe area in screen pixels (x, y from the top-left); the whole screen
    // until one is set, and again after ClearSafeArea.
    void SetSafeArea(CanvasRect screenPixels);
    void ClearSafeArea() { safeArea_.reset(); }
    CanvasRect safeArea() const;

    // Changes whenever any screen's canvas mapping may have changed (a new
    // screen, a resize, a new reference or mode), for what is worked out
    // from the canvas size and remembered.
    static std::uint64_t mappingVersion() { return mappingVersion_; }

private:
    static inline std::uint64_t mappingVersion_ = 1;
    Vec2 screen_;
    Vec2 reference_{1080.0f, 1920.0f};
    CanvasScaleMode mode_ = CanvasScaleMode::Letterbox;
    float match_ = 0.0f;
    std::optional<CanvasRect> safeArea_;
};

}  // namespace engine
