/*
 * Saves pictures as PNG files and loads them back through SDL_image. Write encodes in memory,
 * writes to a temporary neighbour and renames it over the target; on failure it tries to remove
 * the temporary. Read converts whatever was loaded to one pixel format and copies it out row by
 * row.
 */
#include "render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render/PngEncoder.h"
#include "render/SdlLibraries.h"

namespace engine {

namespace {

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

bool PngFile::Write(const PixelImage& image, const std::filesystem::path& file,
                    std::string* error) {
    // Packed in memory first: a picture that cannot be encoded makes no file.
    std::vector<std::uint8_t> bytes;
    if (!PngEncoder::Encode(image, bytes, error)) return false;
    std::filesystem::path temp = file;
    // Being in the same directory keeps the rename within one file system: photo.png is first
    // photo.png.part.
    temp += ".part";
    std::FILE* out = std::fopen(temp.string().c_str(), "wb");
    if (!out) {
        Fail(error, "cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (!ok) Fail(error, "cannot write " + file.string() + ": " + std::strerror(errno));
    // Buffered bytes may only reach the disk at fclose, so its failure counts as well. It runs
    // even after a short write, but then the first message is kept.
    if (std::fclose(out) != 0 && ok) {
        Fail(error, "cannot write " + file.string() + ": " + std::strerror(errno));
        ok = false;
    }
    std::error_code ec;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built before the removal, which overwrites ec.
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
    // RGBA32 means the bytes R, G, B, A in memory order on any processor, which is the layout
    // PixelImage uses.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Surface rows may be padded, so pitch can exceed w * 4 and one big copy would skew the
    // picture.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    src + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
