#include "render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "render/SdlLibraries.h"

namespace engine {

namespace {

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

namespace {

// Photos are written often and read rarely: the fastest deflate level keeps
// a screen-sized capture quick to save, and pastel art still packs well.
constexpr int COMPRESSION_LEVEL = 1;

// A screen capture has no transparency: written as RGB, a quarter less to
// pack and to store.
bool IsOpaque(const PixelImage& image) {
    const std::uint8_t* p = image.rgba.data();
    const std::size_t n = image.rgba.size();
    std::uint8_t all = 0xFF;
    for (std::size_t i = 3; i < n; i += 4) all &= p[i];
    return all == 0xFF;
}

bool Encode(const PixelImage& image, std::FILE* out, std::string* error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        Fail(error, "cannot start the PNG writer");
        return false;
    }
    // libpng reports a failure by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Fail(error, "the PNG writer failed");
        return false;
    }
    png_init_io(png, out);
    const bool opaque = IsOpaque(image);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, COMPRESSION_LEVEL);
    // The art's long flat runs pack best unfiltered: deflate finds them as
    // they are, and skipping the filter pass is the faster write as well.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // Rows stay RGBA in memory; the writer drops the alpha byte of each pixel.
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        png_write_row(
            png, const_cast<png_bytep>(image.rgba.data() + static_cast<std::size_t>(y) * stride));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngFile::Write(const PixelImage& image, const std::filesystem::path& file,
                    std::string* error) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        Fail(error, "the picture is empty");
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".part";
    std::FILE* out = std::fopen(temp.string().c_str(), "wb");
    if (!out) {
        Fail(error, "cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = Encode(image, out, error);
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
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    src + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
