#include "render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "render/SdlLibraries.h"

namespace engine {

namespace {

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

bool PngFile::Write(const PixelImage& image, const std::filesystem::path& file, std::string* error) {
    const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        Fail(error, "the picture is empty");
        return false;
    }
    SdlLibraries libs(SdlLibraries::Need::Drawing);
    // The pixels are only read while the surface lives, so no copy is made.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Fail(error, std::string("cannot hold the picture: ") + SDL_GetError());
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".part";
    bool ok = IMG_SavePNG(surface, temp.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Fail(error, "cannot write " + file.string() + ": " + IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Fail(error, "cannot write " + file.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<PixelImage> PngFile::Read(const std::filesystem::path& file) {
    SdlLibraries libs(SdlLibraries::Need::Drawing);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4, src + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
