// MakeupTool: the makeup instrument beside the doll's face on a makeup tab.
// Pressed, it tilts by 30 degrees and follows the pointer (keeping the
// offset it was grabbed at); released, it glides back to its resting place.
// Its picture follows the tool type of the tab.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "dolls/makeup/MakeupToolType.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/IPointerDownHandler.h"
#include "ui/IPointerUpHandler.h"

namespace engine {
class Image;
}

class PaintCard;

class MakeupTool : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    static constexpr float TILT_DEGREES = 30.0f;  // 0.5235988 radians
    static constexpr float TILT_SECONDS = 0.3f;
    static constexpr float RETURN_SECONDS = 0.5f;
    // Below this covered share a release in the tutorial moves it on.
    static constexpr float TUTORIAL_DONE_PROGRESS = 0.5f;

    engine::Ref<engine::Image> imageTool;
    std::array<std::string, MAKEUP_TOOL_COUNT> toolSprites;
    float distance_x = 0, distance_y = 0, distance_z = 0;
    float initPosition_x = 0, initPosition_y = 0, initPosition_z = 0;
    bool isSelected = false;
    engine::Ref<PaintCard> eraseProgress;
    int toolType = 0;

    // Whether a tutorial runs; the tutorial screen sets it, with what a
    // finished step does (advance it).
    static bool& tutorialRunning();
    static std::function<void()>& onTutorialNext();

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void OnMouseTapBegin(engine::Vec2 pointer);
    void OnMouseTapEnd();
    void BackToInitPosition();
    void UpdateToolType(int type);
};
