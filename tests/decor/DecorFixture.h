// DecorFixture: a booted headless engine with the game-wide manager kept in
// scene 0 and the home scene (2) loaded with the decor view open, as the
// decor feature plugs itself in. Rewarded videos are answered by the test
// (`videoAnswer`), captures are drawn by a real off-screen renderer, and the
// pictures folder is a temporary one. Times are unscaled seconds.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManagerData.h"
#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "decor/DecorAds.h"
#include "decor/DecorFeature.h"
#include "decor/objects/DecoreObject.h"
#include "decor/view/DecoreSceneController.h"
#include "device/Device.h"
#include "dolls/DollPrefab.h"
#include "platform/storage/ScopedTempDir.h"
#include "render/BackendFrameCapture.h"
#include "render/SdlRenderBackend.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/Time.h"
#include "ui/RenderServices.h"
#include "ui/UiRenderer.h"
#include "ui/UiScreen.h"

class DecorTest : public ::testing::Test {
protected:
    // The device state is shared by the whole process, so it is copied before the first change and
    // put back by the destructor. The fixed seed from Options() makes random choices repeat from
    // run to run.
    DecorTest() : engine(Options()) {
        savedDevice = engine::Device::State();
        engine::Device::State().dataDirectory = (dir / "data").string();
        engine::Device::State().openFile = [this](const std::string& file) {
            opened.push_back(file);
            return true;
        };
        ::setenv("XDG_PICTURES_DIR", (dir / "Pictures").c_str(), 1);
        // Each request is recorded as "placement/reward". The reward runs inside the call itself,
        // so its effect can be checked without stepping a frame; with `videoAnswer` false the
        // request is still recorded but nothing is granted.
        DecorAds::Install([this](const std::string& placement, const std::string& reward,
                                 std::function<void()> rewarded) {
            videos.push_back(placement + "/" + reward);
            if (videoAnswer && rewarded) rewarded();
        });
        GameSound::SetListener([this](int index) { sounds.push_back(index); });
        DecoreSceneController::openOnLoad() = false;
        DollPrefab::Register();
        // This loader runs when scene 0 is loaded, so `manager` stays null until Boot() below.
        // DontDestroyOnLoad keeps the object through the later change to the home scene, and with
        // it the pointer the tests use.
        engine.scenes().Register(GameScenes::START_SCENE, "start_scene", [this] {
            auto* go = engine::GameObject::Create("GameManagerData");
            manager = go->AddComponent<GameManagerData>();
            engine::Scenes().DontDestroyOnLoad(go);
        });
        // The home scene's own loader is empty: the decor view that OpenView() finds comes from
        // what the feature registers below.
        engine.scenes().Register(GameScenes::HOME_SCENE, "home_scene", [] {});
        GameRegistry registry;
        DecorFeature::Register(registry);
        registry.InstallPrefabsAndSteps(engine);
        const char* room = GameScenes::ALL[GameScenes::ROOM_DECOR_SCENE].path;
        engine.scenes().Register(GameScenes::ROOM_DECOR_SCENE, "room_decor_scene",
                                 registry.FindScene(room));
        engine.Boot(GameScenes::START_SCENE);
    }
    // This body runs before the members are destroyed, so the callbacks that captured `this` are
    // removed while the vectors they write to still exist. The frame capture goes here too,
    // because it refers to `backend`.
    ~DecorTest() override {
        DecorAds::Install({});
        GameSound::SetListener({});
        engine::FrameCapture::Install(nullptr);
        ::unsetenv("XDG_PICTURES_DIR");
        DecoreSceneController::openOnLoad() = false;
        engine::Device::State() = savedDevice;
    }

    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 5;
        return o;
    }

    // Loads the home scene and opens the decor view in it.
    DecoreSceneController& OpenView() {
        // The flag has to be up before the scene loads. A second call loads the scene again and
        // replaces `view`, so fetch placed objects anew after it.
        DecoreSceneController::openOnLoad() = true;
        engine.scenes().LoadScene(GameScenes::HOME_SCENE);
        engine.StepFrames(2);
        DecoreSceneController* v = DecoreSceneController::Instance();
        // ASSERT_NE needs a function that returns void, so the failure is recorded with EXPECT_NE.
        EXPECT_NE(v, nullptr);
        view = v;
        return *v;
    }
    // The captures draw through a real off-screen renderer.
    void InstallCapture() {
        backend = std::make_unique<engine::SdlRenderBackend>();
        engine::FrameCapture::Install(std::make_shared<engine::BackendFrameCapture>(
            *backend, [] { return engine::UiRenderer::Get().Build(); }));
    }

    std::vector<DecoreObject*> Placed() { return view->PlacedObjects(); }
    // PlacedObjects() runs from the back of the picture to the front, so this is the topmost
    // object. It is the newest one only until a tap or a layer change reorders them.
    DecoreObject* Last() {
        auto placed = Placed();
        return placed.empty() ? nullptr : placed.back();
    }
    static float Now() { return engine::Time::unscaledTime(); }

    // Declared before the engine so that the folder is destroyed after it.
    ScopedTempDir dir;
    engine::Engine engine;
    engine::DeviceState savedDevice;
    GameManagerData* manager = nullptr;
    DecoreSceneController* view = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    std::vector<std::string> videos;
    bool videoAnswer = true;
    std::vector<std::string> opened;
    std::vector<int> sounds;
};

// A characterId of -1 marks an ordinary item; the tests pass a doll's id to make the entry a doll.
// The remaining fields keep their defaults.
inline ImageDecoreItemData Item(int decoreId, int itemId, int characterId = -1) {
    ImageDecoreItemData d;
    d.decoreId = decoreId;
    d.itemId = itemId;
    d.characterId = characterId;
    return d;
}
