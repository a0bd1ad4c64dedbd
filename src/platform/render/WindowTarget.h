// WindowTarget: the game's desktop window and its renderer. The canvas is
// letterboxed into the window (Letterbox); frames are held to the engine's
// frame rate by measured time, whether or not the renderer claims vsync. On
// an OpenGL driver that draws in software, SDL's software renderer is used
// instead. Internal to the render module.
#pragma once

#include <cstdint>
#include <memory>

#include "render/SdlLibraries.h"
#include "render/WindowOptions.h"
#include "runtime/Math.h"
#include "ui/DisplayList.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class DisplayListPainter;

class WindowTarget {
public:
    // Null, after a warning, when there is no display.
    static std::unique_ptr<WindowTarget> Open(const WindowOptions& options);
    ~WindowTarget();
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    void Present(const DisplayList& list, int frameRate);
    // The draw calls of the last frame presented.
    int drawCalls() const;
    // Seconds the last Present slept to hold the frame rate.
    double lastHold() const { return lastHold_; }
    // A point in window coordinates as a canvas point (outside 0..size in the bars).
    Vec2 WindowToCanvas(float x, float y) const;
    std::uint32_t windowId() const;

private:
    WindowTarget() = default;
    void HoldFrameRate(int frameRate);

    SdlLibraries libs_{SdlLibraries::Need::Video};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DisplayListPainter> painter_;
    bool vsync_ = false;
    bool shown_ = false;  // the window appears with its first frame
    double lastHold_ = 0.0;
    Vec2 canvas_;  // of the last frame
    std::uint64_t lastPresent_ = 0;
};

}  // namespace engine
