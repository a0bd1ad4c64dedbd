#include "ui/Canvas.h"

#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    // Now a canvas root: it moves to the centre of the canvas space.
    RectTransform::Of(*gameObject()).SyncTransform();
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Camera* Canvas::drawingCamera() const {
    if (renderMode != RenderMode::Camera) return nullptr;
    Camera* cam = worldCamera.get();
    return cam && !cam->IsDestroying() ? cam : nullptr;
}

}  // namespace engine
