#include "render/WindowTarget.h"

#include <SDL.h>

#include <string>

#include "log/Debug.h"
#include "render/DisplayListPainter.h"
#include "render/Letterbox.h"

namespace engine {

std::unique_ptr<WindowTarget> WindowTarget::Open(const WindowOptions& options) {
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    if (!target->libs_.videoReady()) return nullptr;  // warned
    // With no display SDL falls back to its invisible drivers; a window
    // nobody sees is no window, unless one of them was asked for (tests).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        Debug::LogWarning("Render: no display (only SDL's " + driver + " video driver)");
        return nullptr;
    }
    int w = options.width > 0 ? options.width : 540;
    int h = options.height > 0 ? options.height : 960;
    target->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!target->window_) {
        Debug::LogWarning(std::string("Render: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    target->renderer_ = SDL_CreateRenderer(target->window_, -1, flags);
    if (!target->renderer_)
        target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!target->renderer_) {
        Debug::LogWarning(std::string("Render: cannot make a renderer for the window: ") +
                          SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(target->renderer_, &info) == 0) {
        target->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Debug::Log("Render: window on " + driver + ", renderer " + info.name +
                   (target->vsync_ ? " with vsync" : ""));
    }
    target->canvas_ = {static_cast<float>(options.canvasWidth),
                       static_cast<float>(options.canvasHeight)};
    target->painter_ = std::make_unique<DisplayListPainter>(target->renderer_);
    target->lastPresent_ = SDL_GetPerformanceCounter();
    return target;
}

WindowTarget::~WindowTarget() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowTarget::Present(const DisplayList& list, int frameRate) {
    canvas_ = {list.canvasWidth, list.canvasHeight};
    painter_->Draw(list);
    SDL_RenderPresent(renderer_);
    if (!vsync_) HoldFrameRate(frameRate);
    lastPresent_ = SDL_GetPerformanceCounter();
}

void WindowTarget::HoldFrameRate(int frameRate) {
    if (frameRate <= 0) return;
    double interval = 1.0 / frameRate;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) /
                     SDL_GetPerformanceFrequency();
    if (elapsed < interval) SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000.0));
}

Vec2 WindowTarget::WindowToCanvas(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(static_cast<float>(w), static_cast<float>(h), canvas_.x, canvas_.y)
        .ToCanvas({x, y});
}

std::uint32_t WindowTarget::windowId() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine
