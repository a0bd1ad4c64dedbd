#include "render/SurfaceTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "log/Debug.h"
#include "render/DisplayListPainter.h"

namespace engine {

SurfaceTarget::SurfaceTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        Debug::LogWarning("Render: refused an off-screen picture of " + std::to_string(width) +
                          " x " + std::to_string(height));
        return;
    }
    // RGBA32 keeps the bytes in R, G, B, A order, as PixelImage hands them out.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogWarning(std::string("Render: no off-screen renderer: ") + SDL_GetError());
        return;
    }
    // Drawn once per picture, so sprites are made at their drawn size rather
    // than resampled by the software renderer on every copy.
    painter_ = std::make_unique<DisplayListPainter>(renderer_, DisplayListPainter::Sizing::Exact);
}

SurfaceTarget::~SurfaceTarget() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SurfaceTarget::Draw(const DisplayList& list) {
    if (!painter_) return;
    painter_->Draw(list);
    SDL_RenderFlush(renderer_);
}

PixelImage SurfaceTarget::ReadPixels() const {
    PixelImage image;
    if (!surface_) return image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    const auto* src = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * width_ * 4,
                    src + y * surface_->pitch, static_cast<std::size_t>(width_) * 4);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return image;
}

bool SurfaceTarget::SavePng(const std::string& file) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        Debug::LogWarning("Render: cannot write " + file + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
