#include "decor/DecorFeature.h"

#include <string>

#include "core/GameScenes.h"
#include "core/popups/MainPopupBridge.h"
#include "decor/DecorDriverCommands.h"
#include "decor/gallery/DecorePopup.h"
#include "decor/objects/DecoreObjectPrefab.h"
#include "decor/photo/PreviewPhotoPopup.h"
#include "decor/photo/ScreenshotFX.h"
#include "decor/room/RoomDecorBuilder.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "decor/view/DecoreViewBuilder.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"

namespace {

void RegisterPopup(const char* name, engine::Resources::PrefabBuilder builder) {
    engine::Resources::RegisterPrefab(std::string("Popups/") + name, std::move(builder));
}

// The home scene gets the decor view, closed unless the last change asked
// for it, and today's home screen a button that opens it.
void OnSceneLoaded(engine::Scene& scene) {
    if (scene.buildIndex() != GameScenes::HOME_SCENE) return;
    DecoreSceneController* view = DecoreViewBuilder::Build();
    engine::Ref<DecoreSceneController> ref(view);
    engine::GameObject* home = nullptr;
    if (engine::GameObject* canvas = scene.FindRoot("HomeScene")) home = canvas->Find("HomeScreen");
    if (home) {
        DecoreUi::SpriteButton(home, DecorFeature::OPEN_BUTTON, "UI/button_primary", "Photo decor", {0.5f, 0.5f},
                               {0.0f, 80.0f - 3.0f * 190.0f}, {560.0f, 150.0f}, [ref] {
                                   if (ref) ref->Open();
                               });
    }
    if (DecoreSceneController::openOnLoad()) view->Open();
}

}  // namespace

void DecorFeature::Register(engine::SceneManager& scenes) {
    DecoreObjectPrefab::Register();
    RegisterPopup(DecorePopup::NAME, &DecorePopup::Build);
    RegisterPopup(PreviewPhotoPopup::NAME, &PreviewPhotoPopup::Build);
    RegisterPopup(ScreenshotFX::NAME, &ScreenshotFX::Build);
    scenes.Register(GameScenes::ROOM_DECOR_SCENE, "room_decor_scene", [] { RoomDecorBuilder::Build(); });
    scenes.sceneLoaded.push_back(&OnSceneLoaded);
}

void DecorFeature::RegisterDriverCommands(engine::Driver& driver) { DecorDriverCommands::Register(driver); }
