/*
 * Answers size, transparency, pixel and text-measuring questions from two caches that live as long
 * as the object. Sprite calls go to a SpriteCache built without a renderer, so the pictures it
 * returns hold surfaces whose bytes can be read. Text is measured with FontCache when a font
 * opens, and otherwise by a fixed-advance estimate. Image pointers are used within one call and
 * not kept, because a later cache lookup may evict them.
 */
#include "render/SdlRenderServices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "render/FontCache.h"
#include "render/SdlLibraries.h"
#include "render/SpriteCache.h"
#include "render/TextLayout.h"

namespace engine {

namespace {

// Pictures sampled for taps are kept at natural size; a few screens' worth.
constexpr std::size_t ALPHA_BUDGET_BYTES = 32u << 20;

// Skips UTF-8 continuation bytes (10xxxxxx), so a letter stored as two bytes counts once.
std::size_t CodePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// libs_ is declared before the caches, so it is built first and destroyed last, outliving the
// surfaces and fonts they hold.
SdlRenderServices::SdlRenderServices()
    : libs_(std::make_unique<SdlLibraries>(SdlLibraries::Need::Drawing)),
      sprites_(std::make_unique<SpriteCache>(nullptr, ALPHA_BUDGET_BYTES)),
      fonts_(std::make_unique<FontCache>(16)) {}

SdlRenderServices::~SdlRenderServices() = default;

Vec2 SdlRenderServices::SpriteSize(std::string_view spritePath) {
    return sprites_->NaturalSize(spritePath).value_or(Vec2{});
}

float SdlRenderServices::SpriteAlphaAt(std::string_view spritePath, float u, float v) {
    const SpriteCache::Image* image = sprites_->GetNatural(spritePath);
    // An unreadable picture counts as fully opaque.
    if (!image || !image->surface) return 1.0f;
    // Beyond the picture's edges nothing is opaque.
    if (!(u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f)) return 0.0f;
    SDL_Surface* s = image->surface;
    // A coordinate of exactly 1 would land one past the last pixel: with a width of 10, u = 0.55
    // gives 5, while u = 1 gives 10 and is brought back to 9.
    int x = std::min(static_cast<int>(u * s->w), s->w - 1);
    int y = std::min(static_cast<int>(v * s->h), s->h - 1);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // The cache keeps surfaces as RGBA32: alpha is the fourth byte.
    std::uint8_t a = static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return a / 255.0f;
}

bool SdlRenderServices::ReadSpritePixels(std::string_view spritePath, int width, int height,
                                         Pixels& out) {
    // The size is a request: an SVG of 100 by 100 asked for at 40 by 40 is rasterised with its
    // long side at 48, so out reports the surface's own size.
    const SpriteCache::Image* image =
        sprites_->Get(spritePath, static_cast<float>(width), static_cast<float>(height));
    if (!image || !image->surface) return false;
    SDL_Surface* s = image->surface;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
        // Surface rows may be padded (pitch above w * 4), while out.rgba is packed tight.
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        std::copy_n(row, s->w * 4, out.rgba.data() + static_cast<std::size_t>(y) * s->w * 4);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

Vec2 SdlRenderServices::MeasureText(std::string_view text, std::string_view font, int fontSize,
                                    float wrapWidth, bool bold) {
    if (text.empty() || fontSize <= 0) return {};
    if (TTF_Font* f = fonts_->Get(font, bold, fontSize)) {
        const TextLines& laid = fonts_->Lines(f, text, wrapWidth);
        return {laid.width, static_cast<float>(laid.lines.size() * FontCache::LineHeight(f))};
    }
    // No font (warned by the cache): a fixed-width guess keeps layouts sane.
    float advance = 0.55f * static_cast<float>(fontSize);
    // At size 20 each code point advances 11 and each line is 24 high.
    TextLines laid = TextLayout::Wrap(text, wrapWidth, [advance](std::string_view s) {
        return advance * static_cast<float>(CodePoints(s));
    });
    return {laid.width,
            static_cast<float>(laid.lines.size()) * 1.2f * static_cast<float>(fontSize)};
}

}  // namespace engine
