#include "Frontend.h"

#include "admob/AdMob.h"
#include "admob/SandboxAdMob.h"
#include "applovin/AppLovin.h"
#include "applovin/SandboxMax.h"
#include "device/Device.h"
#include "framestats/FrameStats.h"
#include "framestats/FrameStatsOverlay.h"
#include "log/Debug.h"
#include "render/BackendFrameCapture.h"
#include "render/InputSink.h"
#include "render/SdlInput.h"
#include "render/SdlRenderBackend.h"
#include "render/SdlRenderServices.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "testad/TestAdBackKey.h"
#include "testad/TestAdOverlay.h"
#include "ui/EventSystem.h"
#include "ui/RenderServices.h"
#include "ui/UiRenderer.h"
#include "ui/UiScreen.h"

namespace {

constexpr float CANVAS_WIDTH = 1080.0f;
constexpr float CANVAS_HEIGHT = 1920.0f;

// The sandbox networks in use, as what their full-screen ads show.
std::vector<std::weak_ptr<engine::TestAdScreen>> SandboxScreens() {
    std::vector<std::weak_ptr<engine::TestAdScreen>> sources;
    if (engine::admob::SandboxAdMob* admob = engine::admob::AdMob::Sandbox())
        sources.push_back(admob->shared_from_this());
    if (engine::applovin::SandboxMax* max = engine::applovin::AppLovin::Sandbox())
        sources.push_back(max->shared_from_this());
    return sources;
}

// On a phone the ads are views above the game's own surface, so a photo of
// the screen never shows them: the window's test ads are left out of it.
engine::DisplayList CaptureFrame() {
    engine::GameObject* ads =
        engine::Scenes().keptScene().FindRoot(engine::TestAdOverlay::OBJECT_NAME);
    const bool shown = ads && ads->activeSelf();
    if (shown) ads->SetActive(false);
    engine::DisplayList frame = engine::UiRenderer::Get().Build();
    if (shown) ads->SetActive(true);
    return frame;
}

}  // namespace

// The input layer already hands over canvas points, so the event system's
// "screen" is the canvas itself.
class Frontend::EventSink : public engine::InputSink {
public:
    void PointerDown(float x, float y) override { engine::EventSystem::Get().PointerDown({x, y}); }
    void PointerMove(float x, float y) override { engine::EventSystem::Get().PointerMove({x, y}); }
    void PointerUp(float x, float y) override { engine::EventSystem::Get().PointerUp({x, y}); }
    void BackKey() override { engine::EventSystem::Get().KeyBack(); }
    void TextInput(std::string_view utf8) override { engine::EventSystem::Get().TypeText(utf8); }
    void Backspace() override { engine::EventSystem::Get().KeyBackspace(); }
    void Submit() override { engine::EventSystem::Get().Submit(); }
    void ToggleFrameStats() override { engine::FrameStatsOverlay::Toggle(); }
};

Frontend::Frontend(engine::Engine& engine, bool headless, int windowWidth, int windowHeight)
    : engine_(engine), backend_(std::make_unique<engine::SdlRenderBackend>()) {
    engine::RenderServices::Install(std::make_shared<engine::SdlRenderServices>());
    engine::UiScreen::Get().SetScreenSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    engine::TestAdBackKey::Install(SandboxScreens());
    // Photo captures draw the frame off-screen, windowed or not.
    engine::FrameCapture::Install(
        std::make_shared<engine::BackendFrameCapture>(*backend_, &CaptureFrame));
    if (headless) {
        // No desktop to hand a shared picture to: the log says where it is.
        engine::Device::State().openFile = [](const std::string& file) {
            engine::Debug::Log("Share: the picture is " + file);
            return true;
        };
        return;
    }
    engine::WindowOptions options;
    options.width = windowWidth;
    options.height = windowHeight;
    if (!backend_->OpenWindow(options)) {
        engine::Debug::Log("No display: running headless");
        return;
    }
    input_ = std::make_unique<engine::SdlInput>(engine);
    sink_ = std::make_unique<EventSink>();
    input_->SetSink(sink_.get());
    input_->SetCanvasSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    backend_->Attach(
        engine, []() -> const engine::DisplayList& { return engine::UiRenderer::Get().Build(); });
    // Text typed on the keyboard goes to a focused field, not to the back key.
    editingHook_ = engine.AddPhaseHook(engine::FramePhase::EndOfFrame, [this] {
        input_->SetTextEditing(engine::EventSystem::Get().IsEditingText());
        engine::FrameStats& stats = engine::FrameStats::Get();
        stats.SetDrawCalls(backend_->drawCalls());
        stats.AddWaiting(backend_->lastHold());
    });
    // Made after the hook above, so its own end-of-frame hook runs after it.
    engine::FrameStats::Get();
    ShowTestAds();
}

Frontend::~Frontend() {
    if (editingHook_) engine_.RemovePhaseHook(editingHook_);
    engine::FrameCapture::Install(nullptr);
    if (backend_) backend_->Detach();
    engine::RenderServices::Install(nullptr);
}

// A window draws the sandboxes' full-screen ads, so they wait for the close
// button instead of ending unseen. Called after the --ads-sandbox file was
// read: its settings would put selfClosing back.
void Frontend::ShowTestAds() {
    if (engine::admob::SandboxAdMob* admob = engine::admob::AdMob::Sandbox())
        admob->SetSelfClosing(false);
    if (engine::applovin::SandboxMax* max = engine::applovin::AppLovin::Sandbox())
        max->SetSelfClosing(false);
    engine::TestAdOverlay::Install(SandboxScreens());
}

bool Frontend::hasWindow() const {
    return backend_->hasWindow();
}

std::string Frontend::Screenshot(const std::string& path) {
    const engine::DisplayList& frame = engine::UiRenderer::Get().Build();
    if (!backend_->SaveScreenshot(frame, path, static_cast<int>(CANVAS_WIDTH) / 2,
                                  static_cast<int>(CANVAS_HEIGHT) / 2)) {
        return "could not write the screenshot to \"" + path + "\"";
    }
    return {};
}

void Frontend::PollWhilePaused() {
    if (input_) input_->Poll();
}
