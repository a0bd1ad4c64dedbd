// TutorialPanel: one panel of the first match's tutorial: a short text in a
// bubble, a pointing hand and an arrow at the panel's target, and the
// holder's spotlight on that target. A panel that only talks darkens the
// whole screen and carries its own "next" button instead.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "ui/DisplayList.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class TutorialBlur;

class TutorialPanel : public engine::Component {
public:
    // The kit's hand (pointing up) and arrow (pointing down).
    static constexpr const char* HAND_SPRITE = "UI/pointer";
    static constexpr const char* ARROW_SPRITE = "UI/hint_arrow";
    static constexpr const char* BUBBLE_SPRITE = "UI/Tutorial/bubble";
    static constexpr float HAND_BOB = 22.0f;
    static constexpr float HAND_BOB_SECONDS = 0.45f;

    // What the panel points at: objects by path from the scene's canvas,
    // and/or the first item of the grid a player can put on now.
    std::vector<std::string> targetPaths;
    bool targetGridItem = false;
    // The tab the panel's action needs (-1: any); the manager selects it
    // when the panel is reached by reopening the screen.
    int tab = -1;
    std::string text;
    // Where the targets are looked for (null: the whole canvas).
    engine::Ref<engine::GameObject> searchRoot;
    // Shown only while the profile's tutorial counter has this value (-1: always).
    int onlyAtCounter = -1;
    // False where the screen shows its own hand (the makeup hint).
    bool showHand = true;

    engine::Ref<TutorialBlur> blur;
    engine::Ref<engine::RectTransform> hand, handPicture, arrow, bubble;
    engine::Ref<engine::Text> textTip;
    engine::Ref<engine::GameObject> buttonNext;

    void OnEnable() override;
    void LateUpdate() override;

    // The objects the panel points at now (empty while none is there).
    std::vector<engine::RectTransform*> FindTargets() const;
    // The name of the first target, for scripts; "" when none.
    std::string TargetName() const;
    bool TalksOnly() const { return targetPaths.empty() && !targetGridItem; }

private:
    void Aim();
    void Place(const engine::CanvasRect& hole);
    std::vector<engine::RectTransform*> aimed_;
};
