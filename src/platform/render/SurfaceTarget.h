// SurfaceTarget: an off-screen picture drawn by SDL's software renderer — no
// window, no display needed, the same pixels on every machine. Screenshots,
// photo captures and tests draw here. Internal to the render module.
#pragma once

#include <memory>
#include <string>

#include "render/PixelImage.h"
#include "render/SdlLibraries.h"
#include "ui/DisplayList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class DisplayListPainter;

class SurfaceTarget {
public:
    SurfaceTarget(int width, int height);
    ~SurfaceTarget();
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    bool ok() const { return painter_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Draw(const DisplayList& list);
    PixelImage ReadPixels() const;
    bool SavePng(const std::string& file) const;

    // Largest side accepted, so a bad request cannot ask for gigabytes.
    static constexpr int MAX_SIDE = 8192;

private:
    SdlLibraries libs_{SdlLibraries::Need::Drawing};
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DisplayListPainter> painter_;
};

}  // namespace engine
