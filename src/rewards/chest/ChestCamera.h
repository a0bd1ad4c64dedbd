// ChestCamera: the chest screen's preview camera. The chest stands on a
// stage of its own, away from the screens, and this camera draws the stage
// into the preview's CameraImage on the chest screen. When the preview goes,
// the camera goes with it and lets go of its target: the image shows nothing
// and the stage is destroyed.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Camera;
class CameraImage;
class GameObject;
}  // namespace engine

class ChestCamera : public engine::Component {
public:
    static constexpr float VIEW_WIDTH = 420.0f;
    static constexpr float VIEW_HEIGHT = 360.0f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CameraImage> targetImage;  // the render target on the chest screen
    engine::Ref<engine::GameObject> stage;         // what the camera sees

    // The stage (with its camera) and the target image under parent; the
    // returned object is the preview that the chest screen holds.
    static engine::GameObject* Build(engine::GameObject* parent);

    // The stage's glow, or null.
    engine::GameObject* Glow() const;
    void OnDestroy() override;
};
