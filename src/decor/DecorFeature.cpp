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
#include "decor/photo/ScreenshotFX.h"
#include "decor/room/RoomDecorBuilder.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "decor/view/DecoreViewBuilder.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"

// The home scene gets the decor view, closed unless the last change asked
// for it, and the home screen a button that opens it.
void DecorFeature::OnSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex() != GameScenes::HOME_SCENE) return;
    DecoreSceneController* view = DecoreViewBuilder::Build();
    engine::Ref<DecoreSceneController> ref(view);
    engine::GameObject* home = nullptr;
    if (engine::GameObject* canvas = scene.FindRoot("HomeScene")) home = canvas->Find("HomeScreen");
    if (home) {
        // A corner button: the home screen's own buttons keep their places.
        DecoreUi::IconButton(home, OPEN_BUTTON, "UI/camera", "Photo decor", {1.0f, 1.0f},
                             {-110.0f, -120.0f}, [ref] {
                                 if (ref) ref->Open();
                             });
    }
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
        DecoreSceneController::openOnLoad() = false;
        engine.scenes().sceneLoaded.push_back(&DecorFeature::OnSceneLoaded);
    });
    registry.AddDriverCommands(
        [](engine::Driver& driver, engine::Engine&) { DecorDriverCommands::Register(driver); });
    registry.AddContentCheck("decor", [](std::vector<ContentProblem>& out) {
        engine::ContentCheckRun run;
        DecorContentCheck::Run(run);
        out.insert(out.end(), run.problems().begin(), run.problems().end());
    });
}
