// SetCanvasNative: the screen layer that carries the native-ad panels. The
// last one created is the shared instance; it switches its canvas between
// overlay (above everything) and the main camera.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class SetCanvasNative : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;      // this object's canvas when unset
    engine::Ref<engine::Camera> mainCamera;  // found when unset

    // The last layer created that still exists, or null.
    static SetCanvasNative* Instance();

    void Awake() override;
    void OnDestroy() override;

    void ChangeToOverlay();
    void ChangeToCameraRenderMode();
};
