/*
 * Keeps one shared reference to the newest native-ad layer and switches that layer's canvas mode.
 * Awake registers the layer and OnDestroy withdraws it; both mode changes do nothing without a
 * canvas.
 */
#include "services/ads/SetCanvasNative.h"

#include "core/ui/MainCanvas.h"
#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

namespace {

engine::Ref<SetCanvasNative>& InstanceRef() {
    static engine::Ref<SetCanvasNative> ref;
    return ref;
}

}  // namespace

SetCanvasNative* SetCanvasNative::Instance() {
    return InstanceRef().get();
}

void SetCanvasNative::Awake() {
    if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
    InstanceRef() = this;
}

void SetCanvasNative::OnDestroy() {
    // A newer layer may have registered since; destroying the older one must leave that
    // registration alone.
    if (InstanceRef().get() == this) InstanceRef().reset();
}

void SetCanvasNative::ChangeToOverlay() {
    if (engine::Canvas* c = canvas.get()) c->renderMode = engine::RenderMode::Overlay;
}

void SetCanvasNative::ChangeToCameraRenderMode() {
    engine::Canvas* c = canvas.get();
    if (!c) return;
    // Looked up at the first switch that needs it, then kept for later ones.
    if (!mainCamera) mainCamera = MainCanvas::FindMainCamera();
    c->renderMode = engine::RenderMode::Camera;
    c->worldCamera = mainCamera;
}
