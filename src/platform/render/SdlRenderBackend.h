// SdlRenderBackend: draws the UI's DisplayList with SDL2. With a window it
// presents every frame; headless (no window, or no display) it draws nothing
// until a screenshot or a capture is asked for, which always goes through
// an off-screen software renderer so the pixels do not depend on the GPU.
// The app makes one and attaches it to the engine's render phase.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "render/PixelImage.h"
#include "render/WindowOptions.h"
#include "runtime/Math.h"
#include "ui/DisplayList.h"

namespace engine {

class Engine;
class SurfaceTarget;
class WindowTarget;

class SdlRenderBackend {
public:
    SdlRenderBackend();
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // False, after a warning, when there is no display; the backend then
    // stays headless.
    bool OpenWindow(const WindowOptions& options = {});
    void CloseWindow();
    bool hasWindow() const { return window_ != nullptr; }
    // The draw calls of the last frame presented in the window; 0 without one.
    int drawCalls() const;
    // Seconds the last Present slept to hold the frame rate (not work).
    double lastHold() const;

    // Draws the list into the window and shows it; nothing when headless.
    // The call waits out the rest of the frame at frameRate, by measured
    // time (a claimed vsync is not trusted to wait).
    void Present(const DisplayList& list, int frameRate = 60);

    // Off-screen: the list drawn at width x height (the canvas letterboxed
    // into it). Nullopt, after a warning, for a size that cannot be made.
    std::optional<PixelImage> RenderToPixels(const DisplayList& list, int width, int height);
    bool SaveScreenshot(const DisplayList& list, const std::filesystem::path& file, int width,
                        int height);

    // A window position as a canvas point; nullopt without a window.
    std::optional<Vec2> WindowToCanvas(float x, float y) const;

    // Presents frame() in each of the engine's render phases, at the
    // engine's target frame rate. Headless, frame() is not even built.
    void Attach(Engine& engine, std::function<const DisplayList&()> frame);
    void Detach();

private:
    SurfaceTarget* Surface(int width, int height);

    std::unique_ptr<WindowTarget> window_;
    std::unique_ptr<SurfaceTarget> surface_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
};

}  // namespace engine
