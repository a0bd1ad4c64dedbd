// MainCanvas: a scene's main UI layer. It is drawn through the main camera,
// so that effects the camera draws can appear over it, or as an overlay
// above everything. It starts in camera mode; the dress-up screen's makeup
// mode, overlay panels and the back-key popups switch it.
#pragma once

#include "core/ui/kit/SortingLayers.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class MainCanvas : public engine::Component {
public:
    static constexpr int CAMERA_SORTING_ORDER = SortingLayers::MAIN_CAMERA;
    static constexpr const char* MAIN_CAMERA_NAME = "Main Camera";

    engine::Ref<engine::Canvas> canvas;      // this object's canvas when unset
    engine::Ref<engine::Camera> mainCamera;  // found when unset
    int cameraSortingOrder = CAMERA_SORTING_ORDER;
    // On while the dress-up screen is in makeup mode: overlay panels then
    // leave the layer in overlay when they close.
    bool isMakeUpMode = false;

    // The main UI layer of the current scene, or null.
    static MainCanvas* Current();
    // The camera named "Main Camera" in the loaded scenes, else the first one.
    static engine::Camera* FindMainCamera();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeToCameraRenderMode();
    void ChangeToOverlay();
    bool IsCameraMode() const;
};
