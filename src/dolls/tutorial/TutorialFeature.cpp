/*
 * Registers the tutorial prefabs, art check and driver command with the game registry, and hooks
 * scene loading. The prefab paths are the same constants that TutorialManager and TutorialLoader
 * instantiate by, so both sides stay in step. Nothing is built here: the registry is given
 * functions to call later.
 */
#include "dolls/tutorial/TutorialFeature.h"

#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/tutorial/TutorialCommand.h"
#include "dolls/tutorial/TutorialContentCheck.h"
#include "dolls/tutorial/TutorialContentPrefab.h"
#include "dolls/tutorial/TutorialHolder.h"
#include "dolls/tutorial/TutorialHolderPrefab.h"
#include "dolls/tutorial/TutorialLoader.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/RectTransform.h"

void TutorialFeature::Register(GameRegistry& registry) {
    registry.AddPrefab(TutorialHolder::PREFAB_PATH, &TutorialHolderPrefab::Build);
    registry.AddPrefab(TutorialLoader::PAINT_SCENE_CONTENT, &TutorialContentPrefab::BuildPaint);
    registry.AddPrefab(TutorialLoader::CONTENT, &TutorialContentPrefab::Build);
    // The model scene carries the paint tutorial's loader.
    registry.AddInstallStep([](engine::Engine& engine) {
        // Runs for every scene loaded, so each visit to the model scene gets a new loader under
        // its canvas. Without a "ModelScene" root no loader is added.
        engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
            if (scene.buildIndex() != GameScenes::MODEL_SCENE) return;
            engine::GameObject* canvas = scene.FindRoot("ModelScene");
            if (!canvas) return;
            engine::RectTransform* rt = UiRect::Create("TutorialLoader", canvas, UiPlace::Fill());
            // The flag must be set before the loader's Start runs, because Start checks the
            // tutorial only when it is true.
            rt->gameObject()->AddComponent<TutorialLoader>()->isPaintTutorial = true;
        });
    });
    registry.AddContentCheck("dolls: tutorial art",
                             GameRegistry::ContentRunFn(&TutorialContentCheck::Run));
    registry.AddDriverCommands(
        [](engine::Driver& driver, engine::Engine&) { TutorialCommand::Register(driver); });
}
