// TutorialBlur: the tutorials' spotlight. A dark layer covers the whole
// screen except a hole (`center`) over the target; the layer is a child of
// the hole, so it moves with it, and it takes every tap that misses the
// hole, so only the target can be pressed. The hole follows its targets'
// rectangles every frame (a grid that scrolls, a button that slides in).
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "ui/DisplayList.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialBlur : public engine::Component {
public:
    // Room left around the target inside the hole.
    static constexpr float HOLE_PADDING = 18.0f;
    static constexpr float DARK_ALPHA = 0.78f;
    static constexpr const char* FRAME_SPRITE = "UI/Tutorial/spot_frame";

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::RectTransform> center;

    // A blur under `parent` (a full-screen rect): the hole, the dark layer, the frame.
    static TutorialBlur* Build(engine::GameObject* parent);

    void Start() override;
    void LateUpdate() override;

    // Shows the hole over the target (or around all the targets), darkening the rest.
    void ShowToTarget(engine::RectTransform* target);
    void ShowToTargets(const std::vector<engine::RectTransform*>& targets);
    // Darkens the whole screen: no hole (a panel that only talks).
    void ShowFull();
    void HideBlur();
    // The dark layer back at the origin, sized to cover any screen.
    void ResetBackgroundPosition();

    bool IsShowing() const;
    // The hole's rectangle in canvas points (y down); empty with no target.
    engine::CanvasRect HoleRect() const { return hole_; }

private:
    void Follow();
    std::vector<engine::Ref<engine::RectTransform>> targets_;
    engine::CanvasRect hole_{};
};
