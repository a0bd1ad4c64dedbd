// TutorialController: the step tutorial of the home screen: one tip dialog
// at a time next to its button (dress-up, gallery, create photo, add doll,
// spin, daily sign-in). The first three come half a second after the screen
// opens, the last three after 15 s, at the place their buttons had half a
// second in (they may be sliding then). A tip's own button moves it on.
#pragma once

#include <array>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialController : public engine::Component {
public:
    static constexpr int minStepIndex = 1;
    static constexpr int maxStepIndex = 6;
    static constexpr float tutorialStepDelay = 0.5f;
    static constexpr float timeToShowTip = 15.0f;
    // Steps from this one on wait timeToShowTip and use remembered positions.
    static constexpr int FIRST_LATE_STEP = 4;
    static constexpr const char* TIP_PATH = "TipDialog/TipDialog";
    static constexpr const char* BG_PATH = "TutorialBG/TutorialBG";

    int tutorialStep = 1;
    // The six targets by step (index 0 is step 1).
    std::vector<engine::Ref<engine::RectTransform>> listTargets;
    engine::Ref<engine::RectTransform> tutorialHolder;
    // Canvas centres of targets 4, 5 and 6, taken half a second in.
    std::array<engine::Vec2, 3> initButtonPositions{};

    void Start() override;
    // A tip's button with its own step number.
    void NextStep(int popupIndex);

private:
    void ScheduleSpawn();
    void Spawn(int step);
    void RememberPositions();
    void Place(engine::GameObject* go, engine::Vec2 canvasPoint);
    int schedule_ = 0;  // a later schedule makes an earlier one void
    bool remembered_ = false;
};
