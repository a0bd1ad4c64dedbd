// CameraImage: shows what a target camera sees (Camera::rendersToTarget) in
// this object's rectangle: the camera's background, then every canvas that
// names the camera and sits under the camera's object, scaled to fit the
// rectangle (the view's shape kept) and clipped to it. The camera's canvases
// are drawn here and nowhere else, so a preview lives apart from the screen
// it is shown on. It draws the camera's graphics again each frame, so its
// cost is theirs; nothing is kept between frames.
#pragma once

#include "runtime/Object.h"
#include "ui/Graphic.h"

namespace engine {

class Camera;

class CameraImage : public Graphic {
public:
    Ref<Camera> camera;  // none: nothing is drawn

    void Awake() override;
    void Draw(DisplayListWriter& out, const UiDrawState& state) override;

    // Canvas points under `view` mapped into `target`, uniformly scaled and
    // centred (pure, for tests).
    static CanvasRect MapRect(const CanvasRect& r, const CanvasRect& view,
                              const CanvasRect& target);

private:
    bool drawing_ = false;  // a camera that shows itself would never end
};

}  // namespace engine
