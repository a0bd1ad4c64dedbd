#include "render/WindowTarget.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "log/Debug.h"
#include "render/DisplayListPainter.h"
#include "render/Letterbox.h"

namespace engine {

namespace {

// The renderer runs on an OpenGL driver that draws on the CPU (Mesa's
// llvmpipe, softpipe or swrast): what a machine without a GPU driver, a
// virtual display or a remote session gets.
bool OnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    const unsigned char* name = getString(GL_RENDERER_NAME);
    if (!name) return false;
    std::string text(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(soft) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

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
    // Hidden until its first frame is drawn: the player never sees an empty window.
    target->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!target->window_) {
        Debug::LogWarning(std::string("Render: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    target->renderer_ = SDL_CreateRenderer(target->window_, -1, flags);
    if (target->renderer_ && OnSoftwareGl(target->renderer_)) {
        // A GL that rasterises on the CPU spreads a frame over every core and
        // is still slower than SDL's own software renderer on one.
        Debug::Log("Render: the OpenGL driver draws in software; using SDL's software renderer");
        SDL_DestroyRenderer(target->renderer_);
        target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    }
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
    if (!shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
    }
    painter_->Draw(list);
    SDL_RenderPresent(renderer_);
    // By measured time, vsync or not: a renderer may claim vsync and not
    // wait (SDL's software renderer does); a real vsync wait leaves nothing
    // to hold.
    HoldFrameRate(frameRate);
    lastPresent_ = SDL_GetPerformanceCounter();
}

void WindowTarget::HoldFrameRate(int frameRate) {
    if (frameRate <= 0) return;
    double interval = 1.0 / frameRate;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) /
                     SDL_GetPerformanceFrequency();
    lastHold_ = 0.0;
    if (elapsed >= interval) return;
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000.0));
    lastHold_ =
        static_cast<double>(SDL_GetPerformanceCounter() - before) / SDL_GetPerformanceFrequency();
}

Vec2 WindowTarget::WindowToCanvas(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(static_cast<float>(w), static_cast<float>(h), canvas_.x, canvas_.y)
        .ToCanvas({x, y});
}

int WindowTarget::drawCalls() const {
    return painter_ ? painter_->drawCalls() : 0;
}

std::uint32_t WindowTarget::windowId() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine
