/*
 * Hooks the decor screens into the game through GameRegistry. Register hands over builders and
 * callbacks: prefabs and popups under their names, the room scene under its path, plus an install
 * step, the driver commands and a content check. The install step appends OnSceneLoaded to the
 * engine's scene-load callbacks, and that function picks its work by build index. Whether the
 * decor view opens after a load travels through the static DecoreSceneController::openOnLoad flag,
 * which has to be set before the home scene loads.
 */
#include "decor/DecorFeature.h"

#include <string>

#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "decor/DecorContentCheck.h"
#include "decor/DecorDriverCommands.h"
#include "decor/gallery/DecorePopup.h"
#include "decor/objects/DecoreObject.h"
#include "decor/objects/DecoreObjectPrefab.h"
#include "decor/photo/PreviewPhotoPopup.h"
#include "decor/photo/ScreenshotController.h"
#include "decor/photo/ScreenshotFX.h"
#include "decor/room/RoomDecorBuilder.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreViewBuilder.h"
#include "dolls/models/ModelSelector.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/RectTransform.h"

namespace {

// The model screen is a picture screen: its doll on the stage can be saved
// and shared. The row sits either side of its Save button.
constexpr float MODEL_ROW_Y = 200.0f;
constexpr float MODEL_ROW_SPREAD = 330.0f;

void AddScreenshotButtons(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        for (ModelSelector* selector : root->GetComponentsInChildren<ModelSelector>(true)) {
            engine::GameObject* screen = selector->gameObject();
            auto* controller = ScreenshotController::Add(&engine::RectTransform::Of(*screen),
                                                         MODEL_ROW_Y, MODEL_ROW_SPREAD);
            // A part that the screen lacks is skipped, so interfaceParts never receives a null
            // entry from here.
            for (const char* part : {"TextTitle", "listButtonItems", "ButtonSave"}) {
                if (engine::GameObject* go = screen->Find(part))
                    controller->interfaceParts.emplace_back(go);
            }
        }
    }
}

}  // namespace

// The home scene gets the decor view, closed unless the last change asked
// for it; the home screen's gallery leads into it (a photo card, New photo).
void DecorFeature::OnSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex() == GameScenes::MODEL_SCENE) AddScreenshotButtons(scene);
    if (scene.buildIndex() != GameScenes::HOME_SCENE) return;
    DecoreSceneController* view = DecoreViewBuilder::Build();
    // Build leaves the view in place even when it is not opened, so later code can reach it and
    // open it. The flag is read here but not cleared.
    if (DecoreSceneController::openOnLoad()) view->Open();
}

void DecorFeature::Register(GameRegistry& registry) {
    registry.AddPrefab(DecoreObjectPrefab::PATH, [](engine::GameObject* parent) {
        return DecoreObjectPrefab::Build(parent)->gameObject();
    });
    registry.AddPopup(DecorePopup::NAME, &DecorePopup::Build);
    registry.AddPopup(PreviewPhotoPopup::NAME, &PreviewPhotoPopup::Build);
    registry.AddPopup(ScreenshotFX::NAME, &ScreenshotFX::Build, GameRegistry::Priority::Regular,
                      false);
    registry.AddScene(GameScenes::ALL[GameScenes::ROOM_DECOR_SCENE].path,
                      [] { RoomDecorBuilder::Build(); });
    registry.AddInstallStep([](engine::Engine& engine) {
        // The flag is static and outlives a scene, so it is reset at install; a leftover true
        // would open the view on the first home load.
        DecoreSceneController::openOnLoad() = false;
        engine.scenes().sceneLoaded.push_back(&DecorFeature::OnSceneLoaded);
    });
    registry.AddDriverCommands(
        [](engine::Driver& driver, engine::Engine&) { DecorDriverCommands::Register(driver); });
    registry.AddContentCheck("decor", [](std::vector<ContentProblem>& out) {
        // The check collects into its own run and is then appended, so problems already in out are
        // kept.
        engine::ContentCheckRun run;
        DecorContentCheck::Run(run);
        out.insert(out.end(), run.problems().begin(), run.problems().end());
    });
}
