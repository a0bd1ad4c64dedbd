/*
 * Shows the saved tutorial step's tip beside its button and moves on when the tip reports its own
 * step number. Start loads the step and books two delayed calls: one that spawns the tip and one
 * that records where the late targets stand. Spawn puts the tip under tutorialHolder, and NextStep
 * saves the next step, clears the holder and books the following tip. The delayed calls hold a Ref
 * to the controller and test it before use, since the controller may be gone when they fire.
 */
#include "home/tutorial/TutorialController.h"

#include <string>

#include "core/UserData.h"
#include "home/tutorial/TipDialogPrefab.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

void TutorialController::Start() {
    tutorialStep = UserData::tutorialStep();
    if (tutorialStep > maxStepIndex) return;
    // The first play belongs to the home tutorial's Play button; the tips
    // start with the next visit.
    if (UserData::currentTutorial() == 0) return;
    ScheduleSpawn();
    engine::Ref<TutorialController> self(this);
    Invoke(
        [self] {
            if (self) self->RememberPositions();
        },
        tutorialStepDelay);
}

void TutorialController::ScheduleSpawn() {
    const int step = tutorialStep;
    // Each booking takes a new number, and its callback spawns only if that number is still the
    // latest. If step 1 books ticket 1 and NextStep books ticket 2 before it fires, the first
    // callback sees 2 and spawns nothing.
    const int ticket = ++schedule_;
    engine::Ref<TutorialController> self(this);
    Invoke(
        [self, ticket, step] {
            if (self && self->schedule_ == ticket) self->Spawn(step);
        },
        step >= FIRST_LATE_STEP ? timeToShowTip : tutorialStepDelay);
}

void TutorialController::RememberPositions() {
    for (int i = 0; i < 3; ++i) {
        // Steps 4 to 6 sit at indices 3 to 5 of listTargets; their centres go to slots 0 to 2.
        const auto index = static_cast<std::size_t>(FIRST_LATE_STEP - 1 + i);
        engine::RectTransform* target =
            index < listTargets.size() ? listTargets[index].get() : nullptr;
        if (!target) continue;
        target->SyncChain();
        initButtonPositions[static_cast<std::size_t>(i)] = target->CanvasCenter();
    }
    remembered_ = true;
}

void TutorialController::Spawn(int step) {
    if (step < minStepIndex || step > maxStepIndex || !tutorialHolder) return;
    const auto index = static_cast<std::size_t>(step - 1);
    engine::RectTransform* target = index < listTargets.size() ? listTargets[index].get() : nullptr;
    if (!target || !target->gameObject()->activeInHierarchy()) return;
    engine::Vec2 at;
    if (step >= FIRST_LATE_STEP && remembered_) {
        at = initButtonPositions[static_cast<std::size_t>(step - FIRST_LATE_STEP)];
    } else {
        target->SyncChain();
        at = target->CanvasCenter();
    }
    engine::GameObject* holder = tutorialHolder->gameObject();
    if (step < FIRST_LATE_STEP) {
        // Behind the dialog: created first, so drawn first.
        if (engine::GameObject* bg = engine::Resources::Instantiate(BG_PATH, holder)) {
            Place(bg, at);
            bg->SetActive(true);
        }
    }
    if (engine::GameObject* tip =
            engine::Resources::Instantiate(TIP_PATH + std::to_string(step), holder)) {
        Place(tip, at);
        TipDialogPrefab::Aim(tip, at.x, engine::UiScreen::Get().canvasSize().x);
    }
}

void TutorialController::Place(engine::GameObject* go, engine::Vec2 canvasPoint) {
    auto& rt = engine::RectTransform::Of(*go);
    tutorialHolder->SyncChain();
    engine::Vec2 local = tutorialHolder->CanvasPointToLocal(canvasPoint);
    engine::Vec2 pivot = tutorialHolder->pivot();
    // Both anchors go on the holder's pivot because the local point is measured from there; other
    // anchors would shift the tip.
    rt.SetAnchors(pivot, pivot);
    rt.SetAnchoredPosition(local);
}

void TutorialController::NextStep(int popupIndex) {
    if (popupIndex != tutorialStep) return;
    tutorialStep = popupIndex + 1;
    // After step 6 the saved value becomes 7, which books nothing here and makes Start return at
    // once on later visits.
    UserData::tutorialStep(tutorialStep);
    if (engine::GameObject* holder = tutorialHolder ? tutorialHolder->gameObject() : nullptr) {
        for (int i = 0; i < holder->childCount(); ++i) engine::Destroy(holder->GetChild(i));
    }
    if (tutorialStep >= minStepIndex && tutorialStep <= maxStepIndex) ScheduleSpawn();
}
