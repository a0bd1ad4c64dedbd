/*
 * Routes display lists to two targets: a window for live frames, and a cached off-screen surface
 * for captures and screenshots. Attach hooks Present into the engine's render phase and Detach
 * undoes it. The two targets are independent, so captures work with or without a window.
 */
#include "render/SdlRenderBackend.h"

#include "log/Debug.h"
#include "render/SurfaceTarget.h"
#include "render/WindowTarget.h"
#include "runtime/Engine.h"

namespace engine {

SdlRenderBackend::SdlRenderBackend() = default;

// The hook captures this, so it has to go before the members do.
SdlRenderBackend::~SdlRenderBackend() {
    Detach();
}

bool SdlRenderBackend::OpenWindow(const WindowOptions& options) {
    // A failed open leaves null here, which also drops any window that was open before.
    window_ = WindowTarget::Open(options);
    return window_ != nullptr;
}

void SdlRenderBackend::CloseWindow() {
    window_.reset();
}

int SdlRenderBackend::drawCalls() const {
    return window_ ? window_->drawCalls() : 0;
}

double SdlRenderBackend::lastHold() const {
    return window_ ? window_->lastHold() : 0.0;
}

void SdlRenderBackend::Present(const DisplayList& list, int frameRate) {
    if (window_) window_->Present(list, frameRate);
}

// The backend owns the returned target; a later call with another size destroys it.
SurfaceTarget* SdlRenderBackend::Surface(int width, int height) {
    // One off-screen picture is kept: screenshots are usually all one size.
    if (!surface_ || surface_->width() != width || surface_->height() != height) {
        // Frees the old picture first, so that both are never held at once.
        surface_.reset();
        surface_ = std::make_unique<SurfaceTarget>(width, height);
    }
    return surface_->ok() ? surface_.get() : nullptr;
}

std::optional<PixelImage> SdlRenderBackend::RenderToPixels(const DisplayList& list, int width,
                                                           int height) {
    SurfaceTarget* target = Surface(width, height);
    if (!target) return std::nullopt;
    target->Draw(list);
    return target->ReadPixels();
}

bool SdlRenderBackend::SaveScreenshot(const DisplayList& list, const std::filesystem::path& file,
                                      int width, int height) {
    SurfaceTarget* target = Surface(width, height);
    if (!target) return false;
    target->Draw(list);
    std::error_code ec;
    // A directory that cannot be made does not throw; the result comes from SavePng alone.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return target->SavePng(file.string());
}

std::optional<Vec2> SdlRenderBackend::WindowToCanvas(float x, float y) const {
    if (!window_) return std::nullopt;
    return window_->WindowToCanvas(x, y);
}

void SdlRenderBackend::Attach(Engine& engine, std::function<const DisplayList&()> frame) {
    // Attaching again replaces the earlier hook, so a frame is not presented twice.
    Detach();
    engine_ = &engine;
    hook_ = engine.AddPhaseHook(FramePhase::Render, [this, &engine, frame = std::move(frame)] {
        if (window_ && frame) Present(frame(), engine.time().targetFrameRate);
    });
}

void SdlRenderBackend::Detach() {
    // The engine may already be gone (it owns no backend); only a live one
    // still holds the hook.
    if (engine_ && Engine::Exists() && &Engine::Get() == engine_) engine_->RemovePhaseHook(hook_);
    // Cleared so that a second Detach, such as the destructor's, does nothing.
    engine_ = nullptr;
    hook_ = 0;
}

}  // namespace engine
