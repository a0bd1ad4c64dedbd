/*
 * Registers the home tutorials' prefabs and attaches the step tutorial whenever the home scene
 * loads. Register adds the guide, one tip per step and the glow background, then hooks
 * sceneLoaded. AddStepTutorial finds the home screen, adds a holder and a TutorialController, and
 * gives the controller its targets in step order.
 */
#include "home/tutorial/HomeTutorialFeature.h"

#include <string>

#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "home/tutorial/TipDialogPrefab.h"
#include "home/tutorial/TutorialController.h"
#include "home/tutorial/TutorialHomePrefab.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/RectTransform.h"

namespace {

// The six buttons of the tips, by step.
constexpr const char* TARGETS[] = {
    "OpenCharacterSceneButton", "ButtonGallery", "OpenRoomDecorSceneButton",
    "OpenModelSceneButton",     "ButtonSpin",    "ButtonDaily"};

}  // namespace

void HomeTutorialFeature::Register(GameRegistry& registry) {
    registry.AddPrefab(TutorialHomePrefab::PATH, &TutorialHomePrefab::Build);
    for (int step = TutorialController::minStepIndex; step <= TutorialController::maxStepIndex;
         ++step) {
        // step is captured by value, so each builder keeps its own number after the loop has moved
        // on; the registered name ends in that same number.
        registry.AddPrefab(
            TutorialController::TIP_PATH + std::to_string(step),
            [step](engine::GameObject* parent) { return TipDialogPrefab::Build(parent, step); });
    }
    registry.AddPrefab(TutorialController::BG_PATH, &TipDialogPrefab::BuildBackground);
    registry.AddInstallStep([](engine::Engine& engine) {
        engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
            if (scene.buildIndex() == GameScenes::HOME_SCENE) AddStepTutorial(scene);
        });
    });
}

void HomeTutorialFeature::AddStepTutorial(engine::Scene& scene) {
    engine::GameObject* canvas = scene.FindRoot("HomeScene");
    engine::GameObject* screen = canvas ? canvas->Find("HomeScreen") : nullptr;
    // A screen that already has the controller is left alone, so a repeated call adds no second
    // holder or target list.
    if (!screen || screen->GetComponent<TutorialController>()) return;
    // Taking the popups' sibling index puts the holder just before them: with HomePopups at 1 and
    // the new holder at 2, the holder moves to 1 and the popups to 2. Without HomePopups the
    // holder stays where it was created.
    engine::RectTransform* holder = UiRect::Create("TutorialTips", screen, UiPlace::Fill());
    // Over the home screen's buttons, under its popups.
    if (engine::GameObject* popups = screen->Find("HomePopups"))
        holder->gameObject()->SetSiblingIndex(popups->GetSiblingIndex());
    auto* controller = screen->AddComponent<TutorialController>();
    controller->tutorialHolder = engine::Ref<engine::RectTransform>(holder);
    // A button that is not found still adds a null entry, so the later targets keep their places
    // and stay matched to their steps.
    for (const char* name : TARGETS) {
        engine::GameObject* target = screen->FindInChildren(name);
        controller->listTargets.emplace_back(target ? &engine::RectTransform::Of(*target)
                                                    : nullptr);
    }
}
