/*
 * Builds the start scene's lasting objects and the plain placeholder scenes, and gives the engine
 * one builder per scene. Register files the builders under the scene paths, the start scene at
 * normal priority and the other four as fallbacks. InstallScenes then goes through the scene table
 * and looks each path up, so it takes whichever builder the registry holds at that moment. It must
 * therefore run after the features have registered.
 */
#include "home/SceneComposition.h"

#include "core/popups/MainPopupBridge.h"

#include "core/GameManagerData.h"
#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "core/OpponentNames.h"
#include "core/PlaceholderScreen.h"
#include "core/StartUpCanvas.h"
#include "core/StartUpSettings.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/GameServiceController.h"
#include "services/MainController.h"
#include "services/NorvAdjust.h"
#include "services/consent/GDPRScript.h"
#include "services/native/NativeAdPrefabs.h"

namespace {

// Adds T to a new root object with its authored values set before it wakes.
template <class T, class Configure>
T* CreateConfigured(const char* name, Configure configure) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Adding a component to an active object would wake it at once, with its fields still at their
    // defaults. Keep the order: switch off, add, configure, switch on.
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    configure(*component);
    go->SetActive(true);
    return component;
}

void GoTo(int sceneId) {
    // The second argument is the loading time in seconds. Without a manager the tap does nothing.
    if (GameManagerData* manager = GameManagerData::Instance()) manager->LoadToScene(sceneId, 1.0f);
}

// Scene 0: the long-lived objects and the start-up canvas. Everything here
// is kept for the whole run; MainController's Start begins the chain.
void BuildStartScene() {
    auto settings = engine::Resources::Load<StartUpSettings>(StartUpSettings::RESOURCE_PATH);
    auto names = engine::Resources::Load<OpponentNames>(OpponentNames::RESOURCE_PATH);

    // Either resource may fail to load; the manager then keeps its own default for that list, and
    // the scene is built all the same.
    auto* manager = CreateConfigured<GameManagerData>("GameManagerData", [&](GameManagerData& m) {
        if (names) m.strListNames = names->strListNames;
        if (settings) m.loadingSprites = settings->loadingSprites;
    });
    // The canvas hangs under the manager's object and takes the manager itself, so the manager has
    // to exist by now.
    StartUpCanvas::Build(manager->gameObject(), *manager);
    manager->mainPopupController = engine::Ref<MainPopupBridge>(MainPopupBridge::Create());

    // Made after the manager, the canvas and the popup bridge, so all three are there when it
    // wakes.
    CreateConfigured<MainController>("MainController", [&](MainController& main) {
        // With no settings loaded, both fields keep the defaults of their class.
        if (!settings) return;
        main.isRussia = settings->isRussia;
        main.MRecAdUnitId = settings->MRecAdUnitId;
    });
    CreateConfigured<GameServiceController>(
        "GameServiceController", [](GameServiceController& hub) {
            // Set before the hub wakes, so its configuration is already there if waking reads it.
            hub.gameConfig =
                engine::Resources::Load<GameConfigScriptable>(GameConfigScriptable::RESOURCE_PATH);
        });
    // No values are set on these two, so they do not need the switched-off step of
    // CreateConfigured.
    engine::GameObject::Create("NorvAdjust")->AddComponent<NorvAdjust>();
    engine::GameObject::Create("GDPRScript")->AddComponent<GDPRScript>();
}

void BuildCharacterScene() {
    auto* screen = PlaceholderScreen::Build("CharacterScene", "CharacterScreen", "Dress-up",
                                            "Dress-up, makeup and the fashion match will be here.");
    PlaceholderScreen::AddHomeButton(screen);
}

// The home screen comes with its own change; until then this one opens the
// other scenes.
void BuildHomeScene() {
    auto* screen =
        PlaceholderScreen::Build("HomeScene", "HomeScreen", "Doll Studio",
                                 "The home screen and the photo decor view will be here.");
    // The buttons run downwards, one button height plus a gap of 40 apart. A height of 100, for
    // example, gives a step of 140 and puts them at y 80, -60 and -200.
    const float top = 80.0f, step = PlaceholderScreen::BUTTON_SIZE.y + 40.0f;
    PlaceholderScreen::AddButton(screen, "OpenCharacterSceneButton", "Dress up", {0.0f, top},
                                 [] { GoTo(GameScenes::CHARACTER_SCENE); });
    PlaceholderScreen::AddButton(screen, "OpenModelSceneButton", "Models", {0.0f, top - step},
                                 [] { GoTo(GameScenes::MODEL_SCENE); });
    PlaceholderScreen::AddButton(screen, "OpenRoomDecorSceneButton", "Room decor",
                                 {0.0f, top - 2.0f * step},
                                 [] { GoTo(GameScenes::ROOM_DECOR_SCENE); });
    // Above the bottom banner's strip.
    using namespace Extensions::NativeAdAdmob;
    NativeAdPrefabs::BuildSlot(screen, TypeNativeAd::Home, {0.0f, -600.0f});
}

void BuildModelScene() {
    auto* screen = PlaceholderScreen::Build("ModelScene", "ModelScreen", "Models",
                                            "Model selection and the paint pages will be here.");
    PlaceholderScreen::AddHomeButton(screen);
}

void BuildRoomDecorScene() {
    auto* screen = PlaceholderScreen::Build("RoomDecorScene", "RoomDecorScreen", "Room decor",
                                            "Room decoration will be here.");
    PlaceholderScreen::AddHomeButton(screen);
}

}  // namespace

void SceneComposition::Register(GameRegistry& registry) {
    using Priority = GameRegistry::Priority;
    // The scene ids serve as indexes into ALL, so the table has to stay in id order; otherwise a
    // builder lands under another scene's path.
    registry.AddScene(GameScenes::ALL[GameScenes::START_SCENE].path, BuildStartScene);
    // Placeholders until each real screen registers its scene's path.
    registry.AddScene(GameScenes::ALL[GameScenes::CHARACTER_SCENE].path, BuildCharacterScene,
                      Priority::Fallback);
    // HomeFeature registers its own builder for this path, so this one serves only a registry that
    // lacks it.
    registry.AddScene(GameScenes::ALL[GameScenes::HOME_SCENE].path, BuildHomeScene,
                      Priority::Fallback);
    registry.AddScene(GameScenes::ALL[GameScenes::MODEL_SCENE].path, BuildModelScene,
                      Priority::Fallback);
    registry.AddScene(GameScenes::ALL[GameScenes::ROOM_DECOR_SCENE].path, BuildRoomDecorScene,
                      Priority::Fallback);
}

void SceneComposition::InstallScenes(engine::SceneManager& scenes, const GameRegistry& registry) {
    for (const GameScenes::Scene& scene : GameScenes::ALL) {
        // The builder is copied here and handed to the engine. A scene registered after this call
        // is not picked up until InstallScenes runs again.
        GameRegistry::SceneBuilder builder = registry.FindScene(scene.path);
        if (!builder) {
            // The scene still loads, empty, and says why.
            std::string path = scene.path;
            // The lambda keeps its own copy of the path, because it runs when the scene is loaded,
            // after this loop has ended.
            builder = [path] {
                engine::Debug::LogError("No scene builder is registered under \"" + path + "\"");
            };
        }
        scenes.Register(scene.buildIndex, scene.name, std::move(builder));
    }
}
