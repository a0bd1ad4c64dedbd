// The decor view's costs: a headless frame with 50 placed objects, a frame
// in which one of them is dragged, a capture of the screen at 1080 x 1920
// written as PNG — as the player's Save takes it, with the interface and the
// objects' panels hidden (BM_CaptureToPng), and with everything on screen
// (BM_CaptureWithInterface): the captures after the first, the first one on
// cold caches (the counter first_ms) and the memory left after 50 more
// captures compared with after the first (rss_growth_MB) — and the PNG
// writing of such a capture alone (its file size as the counter file_KB).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/GameManagerData.h"
#include "core/GameRegistry.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "decor/DecorFeature.h"
#include "decor/objects/DecoreObject.h"
#include "decor/photo/PhotoCapture.h"
#include "decor/view/DecoreSceneController.h"
#include "device/Device.h"
#include "dolls/DollPrefab.h"
#include "render/BackendFrameCapture.h"
#include "render/PngFile.h"
#include "render/SdlRenderBackend.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/InputField.h"
#include "ui/RenderServices.h"
#include "ui/UiRenderer.h"

namespace {

constexpr int OBJECTS = 50;

// The decor view open in the home scene with 50 objects: a doll, bubbles
// with text and items of every category.
class DecorScene {
public:
    DecorScene() : engine_(Options()) {
        dir_ = std::filesystem::temp_directory_path() /
               ("ds-decor-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Device::State().dataDirectory = (dir_ / "data").string();
        ::setenv("XDG_PICTURES_DIR", (dir_ / "Pictures").c_str(), 1);
        DollPrefab::Register();
        engine_.scenes().Register(GameScenes::START_SCENE, "start_scene", [] {
            auto* go = engine::GameObject::Create("GameManagerData");
            go->AddComponent<GameManagerData>();
            engine::Scenes().DontDestroyOnLoad(go);
        });
        engine_.scenes().Register(GameScenes::HOME_SCENE, "home_scene", [] {});
        GameRegistry registry;
        DecorFeature::Register(registry);
        registry.InstallPrefabsAndSteps(engine_);
        engine_.Boot(GameScenes::START_SCENE);
        DecoreSceneController::openOnLoad() = true;
        engine_.scenes().LoadScene(GameScenes::HOME_SCENE);
        engine_.StepFrames(2);
        view_ = DecoreSceneController::Instance();
        GameManagerData* m = GameManagerData::Instance();
        view_->OnCharacterTapped(m->userData().listCharacters.front());
        for (int i = 1; i < OBJECTS; ++i) view_->OnImageItemTapped(1 + i % 5, i % 6);
        engine_.StepFrames(2);
        int i = 0;
        for (DecoreObject* o : view_->PlacedObjects()) {
            engine::Vec2 c = o->ScreenPosition();
            o->OnStartDragging(c);
            o->OnDragged({100.0f + (i * 97) % 880, 200.0f + (i * 131) % 1400});
            if (o->decoreId == 2 && o->inputText)
                o->inputText->SetTextWithoutNotify("Hello " + std::to_string(i));
            ++i;
        }
        engine_.StepFrames(2);
    }
    ~DecorScene() {
        engine::FrameCapture::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 3;
        return o;
    }
    void InstallCapture() {
        backend_ = std::make_unique<engine::SdlRenderBackend>();
        engine::FrameCapture::Install(std::make_shared<engine::BackendFrameCapture>(
            *backend_, [] { return engine::UiRenderer::Get().Build(); }));
        UserData::photoAccepted(true);
    }

    engine::Engine& engine() { return engine_; }
    DecoreSceneController& view() { return *view_; }

private:
    std::filesystem::path dir_;
    engine::Engine engine_;
    DecoreSceneController* view_ = nullptr;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void BM_DecorViewFrame(benchmark::State& state) {
    DecorScene scene;
    for (auto _ : state) scene.engine().StepFrames(1);
    state.counters["objects"] = static_cast<double>(scene.view().PlacedObjects().size());
}
BENCHMARK(BM_DecorViewFrame)->Unit(benchmark::kMillisecond);

void BM_DecorDragFrame(benchmark::State& state) {
    DecorScene scene;
    DecoreObject* dragged = scene.view().PlacedObjects().back();
    engine::Vec2 start = dragged->ScreenPosition();
    dragged->OnStartDragging(start);
    int step = 0;
    for (auto _ : state) {
        float dx = static_cast<float>(step++ % 200);
        dragged->OnDragged({start.x + dx, start.y + dx * 0.5f});
        scene.engine().StepFrames(1);
    }
}
BENCHMARK(BM_DecorDragFrame)->Unit(benchmark::kMillisecond);

void Captures(benchmark::State& state, bool hideInterface) {
    DecorScene scene;
    scene.InstallCapture();
    engine::Device::State().screenWidth = 1080;
    engine::Device::State().screenHeight = 1920;
    auto capture = [&] {
        std::optional<PhotoCapture::HiddenForCapture> hidden;
        if (hideInterface) hidden.emplace(scene.view().CaptureHiddenParts());
        return PhotoCapture::SaveScreenshot();
    };
    // The first capture fills the off-screen target's caches; it is timed
    // on its own, and the loop times the captures after it.
    auto start = std::chrono::steady_clock::now();
    if (PhotoCapture::Result first = capture(); !first.ok) {
        state.SkipWithError(first.error.c_str());
        return;
    }
    state.counters["first_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double afterFirst = ResidentMegabytes();
    int captures = 1;
    for (auto _ : state) {
        PhotoCapture::Result result = capture();
        if (!result.ok) state.SkipWithError(result.error.c_str());
        ++captures;
    }
    // The memory check: 50 captures after the first one.
    for (int i = captures; i < 51; ++i) capture();
    state.counters["rss_growth_MB"] = ResidentMegabytes() - afterFirst;
}

void BM_CaptureToPng(benchmark::State& state) {
    Captures(state, true);
}
BENCHMARK(BM_CaptureToPng)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CaptureWithInterface(benchmark::State& state) {
    Captures(state, false);
}
BENCHMARK(BM_CaptureWithInterface)->Unit(benchmark::kMillisecond)->Iterations(10);

// The encoding part of a capture: one screen drawn once, written again and again.
void BM_PngWrite(benchmark::State& state) {
    DecorScene scene;
    scene.InstallCapture();
    engine::Device::State().screenWidth = 1080;
    engine::Device::State().screenHeight = 1920;
    std::shared_ptr<engine::PixelImage> picture = PhotoCapture::CameraCapture();
    if (!picture) {
        state.SkipWithError("nothing could draw the capture");
        return;
    }
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("ds-png-bench-" + std::to_string(::getpid()) + ".png");
    std::string error;
    for (auto _ : state) {
        if (!engine::PngFile::Write(*picture, file, &error)) state.SkipWithError(error.c_str());
    }
    std::error_code ec;
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(file, ec)) / 1024.0;
    std::filesystem::remove(file, ec);
}
BENCHMARK(BM_PngWrite)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
