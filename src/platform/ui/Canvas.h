// Canvas: the root of a UI tree. Canvases draw one after another: camera-mode
// canvases with their camera (by camera depth), then overlay canvases on top,
// each group by sortingOrder. A canvas inside another one draws as part of
// it, unless it overrides the sorting (a popup that must sit above the HUD).
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {

class Camera;

enum class RenderMode { Overlay, Camera };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::Overlay;
    // Camera mode: the camera that draws this canvas. Without one (or once
    // it is gone) the canvas draws as an overlay.
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    // Nested canvases only: draw by our own sortingOrder, not inline.
    bool overrideSorting = false;

    void Awake() override;

    // Not inside another canvas.
    bool isRootCanvas() const;
    // Drawn as a canvas of its own (root, or nested with overrideSorting).
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
    // The camera that draws it, or null when it is drawn as an overlay.
    Camera* drawingCamera() const;
};

}  // namespace engine
