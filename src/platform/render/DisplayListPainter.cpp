/*
 * Paints a display list through an SDL renderer, command by command in list order. Draw sets box_
 * first, because the conversions from canvas units to target pixels read it, then clears and
 * passes visible commands to DrawText or DrawSprite under their clip. DrawSprite chooses between
 * an exact-size copy, slices, tiles, a rectangle or part of one, and a fan of triangles. With
 * Sizing::Exact, PrepareExact hands the cache the wanted sizes before drawing starts, built by the
 * same ExactSizeOf that DrawExact uses later, so the two agree.
 */
#include "render/DisplayListPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/FillShape.h"

namespace engine {

namespace {

// Textures kept per renderer: enough for a few screens of art at phone size.
constexpr std::size_t SPRITE_BUDGET_BYTES = 96u << 20;
// A number of entries, unlike the sprite budget, which is in bytes.
constexpr std::size_t TEXT_ENTRIES = 384;
// A hostile tile size must not turn one command into millions of copies.
constexpr int MAX_TILES = 4096;

// Rounds to the nearest step: 0.5 gives 127.5 and so 128. Values outside 0 to 1 are clamped, and
// an alpha below about 0.002 becomes 0, which makes Draw skip the command.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

SDL_FRect ToSdl(const CanvasRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// For the fan, since SDL_RenderGeometry takes no angle. A point one unit right of the pivot,
// turned by 90 degrees, ends one unit below it.
Vec2 Rotate(Vec2 p, Vec2 pivot, float degrees) {
    if (degrees == 0.0f) return p;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    Vec2 d = p - pivot;
    // y grows downwards, so this turns clockwise on screen, as SDL does.
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// Far past any target, so edge arithmetic on whole pixels cannot overflow.
constexpr float EDGE_LIMIT = 1.0e7f;

int Edge(float v) {
    return static_cast<int>(std::lround(std::clamp(v, -EDGE_LIMIT, EDGE_LIMIT)));
}

// Whole pixels from the rounded edges: rects that meet share the edge, and
// a sliver thinner than a pixel still shows as one.
SDL_Rect Edges(const CanvasRect& r) {
    // A rect from 10.4 to 15.6 becomes 10 to 16, and a neighbour that starts at 15.6 starts at 16
    // too, leaving neither gap nor overlap.
    int x0 = Edge(r.x), y0 = Edge(r.y);
    int x1 = Edge(r.x + r.w), y1 = Edge(r.y + r.h);
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

SDL_RendererFlip FlipOf(const DrawCommand& cmd) {
    return static_cast<SDL_RendererFlip>((cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (cmd.flipY ? SDL_FLIP_VERTICAL : 0));
}

// Whole pixels covering r.
SDL_Rect Cover(const CanvasRect& r) {
    // Rounds outwards so that a clip keeps pixels it covers in part: 10.6 to 15.2 becomes 10 to
    // 16, where Edges would give 11 to 15.
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

DisplayListPainter::DisplayListPainter(SDL_Renderer* renderer, Sizing sizing)
    : renderer_(renderer),
      sizing_(sizing),
      sprites_(renderer, SPRITE_BUDGET_BYTES),
      texts_(renderer, fonts_, TEXT_ENTRIES) {
    // Solid rectangles are a tinted white texel, so they rotate, fill and
    // clip exactly like sprites.
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)) {
        // White leaves the colour to the tint: modulation multiplies, so the texel takes on
        // exactly the command's colour.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

DisplayListPainter::~DisplayListPainter() {
    if (white_) SDL_DestroyTexture(white_);
}

void DisplayListPainter::Draw(const DisplayList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox(static_cast<float>(w), static_cast<float>(h), list.canvasWidth,
                     list.canvasHeight);

    SDL_RenderSetClipRect(renderer_, nullptr);
    // Counts the copies and fills sent to SDL during one Draw, so it starts over here.
    drawCalls_ = 0;
    const Color& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    // SDL clears the whole target whatever the clip, so the letterbox bars take the clear colour
    // too.
    SDL_RenderClear(renderer_);
    // Needs box_ already set, as the wanted sizes are in target pixels.
    if (sizing_ == Sizing::Exact) PrepareExact(list);

    // List order is paint order: later commands cover earlier ones. The size test below also keeps
    // DrawFan from dividing by a width or height of zero.
    for (const DrawCommand& cmd : list.commands) {
        // Blended at an alpha of 0 it would change no pixel.
        if (ToByte(cmd.color.a) == 0 || cmd.rect.w <= 0.0f || cmd.rect.h <= 0.0f) continue;
        if (!SetClip(cmd)) continue;
        if (cmd.kind == DrawCommand::Kind::Text) {
            DrawText(cmd);
        } else {
            DrawSprite(cmd);
        }
    }
    // Leaves no clip behind for whatever uses the renderer next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool DisplayListPainter::ClipArea(const DrawCommand& cmd, SDL_Rect& area) const {
    // Nothing is drawn into the bars, whatever hangs over the canvas's edge.
    area = Cover(box_.content());
    // A clip width of zero or less means the command has no clip of its own, so the canvas bounds
    // alone apply.
    if (cmd.clip.w > 0.0f) {
        SDL_Rect clip = Cover(box_.ToTarget(cmd.clip)), both{};
        if (!SDL_IntersectRect(&area, &clip, &both)) return false;  // clipped away
        area = both;
    }
    return true;
}

// On false the previous clip is still in force, so the caller must skip the command, as Draw does.
bool DisplayListPainter::SetClip(const DrawCommand& cmd) {
    SDL_Rect area;
    if (!ClipArea(cmd, area)) return false;
    SDL_RenderSetClipRect(renderer_, &area);
    return true;
}

// Modulation belongs to the texture and outlasts the copy. A cached texture may serve several
// commands, so the tint is set again before it is drawn.
void DisplayListPainter::Tint(SDL_Texture* texture, const DrawCommand& cmd) {
    SDL_SetTextureColorMod(texture, ToByte(cmd.color.r), ToByte(cmd.color.g), ToByte(cmd.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(cmd.color.a));
}

// Starts as a solid rectangle on the white texel and swaps in the picture when the command names
// one. Filling wins over tiling, and tiling over slicing, so a partly filled picture with slice
// borders is drawn stretched.
void DisplayListPainter::DrawSprite(const DrawCommand& cmd) {
    SDL_Texture* texture = white_;
    int texW = 1, texH = 1;
    // True while the texture is the single white texel, which has no parts to cut out.
    bool uniform = true;
    const float scale = box_.scale();
    if (cmd.kind == DrawCommand::Kind::Sprite && !cmd.sprite.empty()) {
        // False means no exact copy suits this command, and the scaled path below takes over.
        if (sizing_ == Sizing::Exact && DrawExact(cmd)) return;
        float drawW = cmd.rect.w, drawH = cmd.rect.h;
        float tileW = cmd.tileWidth, tileH = cmd.tileHeight;
        bool tiled = cmd.tiled && !cmd.filled;
        if (cmd.sliced && !tiled && !cmd.filled) {
            DrawSliced(cmd);
            return;
        }
        // A tiled picture is fetched at the size of one tile, not of the whole rect. A tile side
        // of zero or less takes the picture's natural size.
        if (tiled) {
            auto natural = sprites_.NaturalSize(cmd.sprite);
            if (!natural) return;
            if (tileW <= 0.0f) tileW = natural->x;
            if (tileH <= 0.0f) tileH = natural->y;
            drawW = tileW;
            drawH = tileH;
        }
        // Asked for in target pixels: a tile 50 units wide at scale 2 is wanted 100 pixels wide.
        // The texture's real size is read back from the image, and source rectangles are cut from
        // that.
        const SpriteCache::Image* image = sprites_.Get(cmd.sprite, drawW * scale, drawH * scale);
        if (!image) return;  // warned by the cache
        texture = image->texture;
        texW = image->width;
        texH = image->height;
        uniform = false;
        if (tiled) {
            Tint(texture, cmd);
            DrawTiles(texture, texW, texH, cmd, tileW, tileH);
            return;
        }
    }
    if (!texture) return;

    // A fill of 1 or more shows everything, so it is drawn like an unfilled command.
    if (!cmd.filled || cmd.fillAmount >= 1.0f) {
        // An unrotated solid rectangle needs no texture, and Edges makes neighbouring ones meet on
        // the same pixel.
        if (uniform && cmd.rotation == 0.0f) {
            const Color& c = cmd.color;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
            SDL_Rect r = Edges(box_.ToTarget(cmd.rect));
            ++drawCalls_;
            SDL_RenderFillRect(renderer_, &r);
            return;
        }
        Tint(texture, cmd);
        Copy(texture, texW, texH, cmd.rect, 0.0f, 0.0f, 1.0f, 1.0f, cmd, uniform);
        return;
    }
    if (cmd.fillAmount <= 0.0f) return;
    // These fills stay rectangular, so Copy can show a span of the picture; the other methods need
    // triangles.
    if (cmd.fillMethod == FillMethod::Horizontal || cmd.fillMethod == FillMethod::Vertical) {
        FillShape::Span s = FillShape::Linear(cmd.fillMethod, cmd.fillOrigin, cmd.fillAmount);
        Tint(texture, cmd);
        Copy(texture, texW, texH, cmd.rect, s.u0, s.v0, s.u1, s.v1, cmd, uniform);
        return;
    }
    DrawFan(texture, cmd);
}

std::optional<SpriteCache::ExactSize> DisplayListPainter::ExactSizeOf(
    const DrawCommand& cmd) const {
    // Tiles, slices and partial fills show repeats or pieces, for which a copy made at the size of
    // the rect is no use. A fill of 1 or more is a whole picture and stays in.
    if (cmd.kind != DrawCommand::Kind::Sprite || cmd.sprite.empty() || cmd.tiled || cmd.sliced ||
        (cmd.filled && cmd.fillAmount < 1.0f))
        return std::nullopt;
    // Whole pixels by the same rounding as DrawExact: a rect from 10.4 to 110.6 asks for 101, not
    // 100.
    const SDL_Rect px = Edges(box_.ToTarget(cmd.rect));
    SpriteCache::ExactSize size{cmd.sprite, px.w, px.h};
    // A plain, fully visible copy may have its tint made once in the texture
    // (the cache does that for opaque pictures: a tinted background).
    if (cmd.rotation == 0.0f && !cmd.flipX && !cmd.flipY && ToByte(cmd.color.a) == 255)
        size.tint = {ToByte(cmd.color.r), ToByte(cmd.color.g), ToByte(cmd.color.b), 255};
    return size;
}

// Repeats Draw's visibility tests so that the cache is not asked for pictures that will not show.
// The two sets of tests must change together, or DrawExact will ask for sizes that were not
// prepared.
void DisplayListPainter::PrepareExact(const DisplayList& list) {
    std::vector<SpriteCache::ExactSize> wanted;
    for (const DrawCommand& cmd : list.commands) {
        SDL_Rect area;
        if (ToByte(cmd.color.a) == 0 || cmd.rect.w <= 0.0f || cmd.rect.h <= 0.0f ||
            !ClipArea(cmd, area))
            continue;
        if (auto size = ExactSizeOf(cmd)) wanted.push_back(*size);
    }
    sprites_.Prepare(wanted);
}

// True means the command is dealt with, even if nothing could be drawn; false sends DrawSprite on
// to the scaled path.
bool DisplayListPainter::DrawExact(const DrawCommand& cmd) {
    const std::optional<SpriteCache::ExactSize> size = ExactSizeOf(cmd);
    if (!size) return false;
    const SDL_Rect px = Edges(box_.ToTarget(cmd.rect));
    const bool plain = cmd.rotation == 0.0f && !cmd.flipX && !cmd.flipY;
    const Uint8 alpha = ToByte(cmd.color.a);
    const SpriteCache::Image* image = sprites_.GetExact(cmd.sprite, px.w, px.h, size->tint);
    if (!image) return true;  // warned by the cache
    // A picture of another size cannot be copied pixel for pixel.
    if (image->width != px.w || image->height != px.h) return false;
    // The tint is already in the texels, and applying it again would darken them twice: a grey of
    // 0.5 would come out near 0.25.
    if (image->tinted) {
        SDL_SetTextureColorMod(image->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(image->texture, alpha);
    } else {
        Tint(image->texture, cmd);
    }
    ++drawCalls_;
    if (plain) {
        // A plain copy; an opaque picture (a background) covers what is
        // under it whatever the blend, so it is copied without blending.
        const bool cover = image->opaque && alpha == 255;
        if (cover) SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, image->texture, nullptr, &px);
        // The blend mode stays with the texture, so it is put back at once: a later translucent
        // copy of the same picture needs it.
        if (cover) SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_BLEND);
        return true;
    }
    const SDL_FRect dst{static_cast<float>(px.x), static_cast<float>(px.y),
                        static_cast<float>(px.w), static_cast<float>(px.h)};
    const Vec2 pivot = box_.ToTarget(cmd.pivot);
    // SDL measures the centre from the corner of dst: a pivot at 150 with the rect at 100 gives
    // 50.
    const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    SDL_RenderCopyExF(renderer_, image->texture, nullptr, &dst, cmd.rotation, &centre, FlipOf(cmd));
    return true;
}

// Draws the part of the picture between two corners given as fractions of the rect, and places it
// in the same part of the rect. A linear fill therefore uncovers the picture without squeezing it.
void DisplayListPainter::Copy(SDL_Texture* texture, int texW, int texH, const CanvasRect& rect,
                              float u0, float v0, float u1, float v1, const DrawCommand& cmd,
                              bool uniform) {
    // With rect.x 100 and a width of 200, u from 0.25 to 0.75 gives a part that starts at 150 and
    // is 100 wide.
    CanvasRect part{rect.x + rect.w * u0, rect.y + rect.h * v0, rect.w * (u1 - u0),
                    rect.h * (v1 - v0)};
    if (part.w <= 0.0f || part.h <= 0.0f) return;
    SDL_Rect src{0, 0, texW, texH};
    // For a picture flipped sideways, the left quarter of the rect reads the texels from 0.75 to
    // 1, which SDL then mirrors.
    if (!uniform) {
        // A flipped picture shows the mirrored part of the texture.
        float su0 = cmd.flipX ? 1.0f - u1 : u0, su1 = cmd.flipX ? 1.0f - u0 : u1;
        float sv0 = cmd.flipY ? 1.0f - v1 : v0, sv1 = cmd.flipY ? 1.0f - v0 : v1;
        int x0 = static_cast<int>(std::lround(su0 * texW)),
            x1 = static_cast<int>(std::lround(su1 * texW));
        int y0 = static_cast<int>(std::lround(sv0 * texH)),
            y1 = static_cast<int>(std::lround(sv1 * texH));
        // A thin span of a small texture can round to nothing, such as 0.01 of 40 texels, so at
        // least one texel is taken.
        src = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    }
    int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_FRect dst = ToSdl(box_.ToTarget(part));
    Vec2 pivot = box_.ToTarget(cmd.pivot);
    // The pivot is the whole command's, so a part turns together with the rest of its picture.
    SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    ++drawCalls_;
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, cmd.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

// Cuts the picture into a three by three grid. Corners keep the border's size, the sides stretch
// one way and the middle both ways.
void DisplayListPainter::DrawSliced(const DrawCommand& cmd) {
    auto natural = sprites_.NaturalSize(cmd.sprite);
    // The natural size is a divisor below, so zero is turned away here.
    if (!natural || natural->x <= 0.0f || natural->y <= 0.0f) return;
    // Drawn at the border's on-screen scale, so corners are pixel-sharp.
    const float k = cmd.sliceScale * box_.scale();
    // With a slice scale of 0.5 and a box scale of 2, k is 1: a border of 20 becomes 10 canvas
    // units, which is 20 pixels on the target and 20 texels in the picture.
    const SpriteCache::Image* image = sprites_.Get(cmd.sprite, natural->x * k, natural->y * k);
    if (!image) return;  // warned by the cache
    const RectOffset& b = cmd.sliceBorder;
    // Borders wider than the rect shrink together, as they must both fit.
    auto fit = [](float first, float second, float room) {
        // Borders of 30 and 10 in a room of 20 are halved to 15 and 5, which leaves a middle of no
        // width that the loop skips. The test for a positive sum keeps borders of zero from
        // dividing by zero.
        float sum = first + second;
        float f = sum > room && sum > 0.0f ? room / sum : 1.0f;
        return std::pair{first * f, second * f};
    };
    auto [left, right] = fit(b.left * cmd.sliceScale, b.right * cmd.sliceScale, cmd.rect.w);
    auto [top, bottom] = fit(b.top * cmd.sliceScale, b.bottom * cmd.sliceScale, cmd.rect.h);
    // Cuts in canvas units and in the sprite's 0..1 space, left to right and
    // top to bottom.
    const float xs[4] = {0.0f, left, cmd.rect.w - right, cmd.rect.w};
    const float ys[4] = {0.0f, top, cmd.rect.h - bottom, cmd.rect.h};
    // Taken from the border before scaling or shrinking, so a shrunken corner still shows all of
    // its art: a border of 20 in a picture 80 wide cuts at 0.25.
    const float us[4] = {0.0f, b.left / natural->x, 1.0f - b.right / natural->x, 1.0f};
    const float vs[4] = {0.0f, b.top / natural->y, 1.0f - b.bottom / natural->y, 1.0f};
    const int texW = image->width, texH = image->height;
    auto texel = [](float t, int size) {
        return static_cast<int>(std::lround(std::clamp(t, 0.0f, 1.0f) * size));
    };
    Tint(image->texture, cmd);
    const Vec2 pivot = box_.ToTarget(cmd.pivot);
    const int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 0.0f || h <= 0.0f) continue;
            // A flipped picture puts the mirrored parts in mirrored places.
            const float x = cmd.flipX ? cmd.rect.w - xs[col + 1] : xs[col];
            const float y = cmd.flipY ? cmd.rect.h - ys[row + 1] : ys[row];
            const int sx0 = texel(us[col], texW), sx1 = texel(us[col + 1], texW);
            const int sy0 = texel(vs[row], texH), sy1 = texel(vs[row + 1], texH);
            // Borders that meet or overlap within the picture leave no texels between them, so
            // that cell is dropped.
            if (sx1 <= sx0 || sy1 <= sy0) continue;
            SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
            SDL_FRect dst = ToSdl(box_.ToTarget(CanvasRect{cmd.rect.x + x, cmd.rect.y + y, w, h}));
            SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
            ++drawCalls_;
            SDL_RenderCopyExF(renderer_, image->texture, &src, &dst, cmd.rotation, &centre,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
}

void DisplayListPainter::DrawTiles(SDL_Texture* texture, int texW, int texH, const DrawCommand& cmd,
                                   float tileW, float tileH) {
    if (tileW <= 0.0f || tileH <= 0.0f) return;
    // Rounded up so that a partial tile still gets its copy: a width of 100 with tiles of 30 makes
    // four columns, the last one 10 wide.
    float cols = std::ceil(cmd.rect.w / tileW), rows = std::ceil(cmd.rect.h / tileH);
    // Written so that NaN is refused as well. Over the limit nothing is drawn, and under it the
    // casts to int below stay in range.
    if (!(cols * rows <= static_cast<float>(MAX_TILES))) return;
    Vec2 pivot = box_.ToTarget(cmd.pivot);
    for (int j = 0; j < static_cast<int>(rows); ++j) {
        for (int i = 0; i < static_cast<int>(cols); ++i) {
            // Every tile turns about the image's one pivot; the last row and
            // column show only the part of a tile that fits.
            float w = std::min(tileW, cmd.rect.w - i * tileW);
            float h = std::min(tileH, cmd.rect.h - j * tileH);
            SDL_FRect dst = ToSdl(
                box_.ToTarget(CanvasRect{cmd.rect.x + i * tileW, cmd.rect.y + j * tileH, w, h}));
            // Cuts the source in the same proportion as the tile: if 60 texels span a tile of 30,
            // the last column of 10 reads 20 of them and is not squeezed.
            SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(texW * w / tileW))),
                         std::max(1, static_cast<int>(std::lround(texH * h / tileH)))};
            SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
            ++drawCalls_;
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, cmd.rotation, &centre, SDL_FLIP_NONE);
        }
    }
}

// Turns the outline from RadialFan into textured triangles. The points are in canvas units until
// the vertices are built.
void DisplayListPainter::DrawFan(SDL_Texture* texture, const DrawCommand& cmd) {
    std::vector<Vec2> fan = FillShape::RadialFan(cmd.rect, cmd.fillMethod, cmd.fillOrigin,
                                                 cmd.fillAmount, cmd.fillClockwise);
    if (fan.size() < 3) return;
    SDL_Color colour{ToByte(cmd.color.r), ToByte(cmd.color.g), ToByte(cmd.color.b),
                     ToByte(cmd.color.a)};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (Vec2 p : fan) {
        // Taken from the point before it is rotated, so the picture keeps its place in the rect
        // while the fill uncovers it.
        float u = (p.x - cmd.rect.x) / cmd.rect.w, v = (p.y - cmd.rect.y) / cmd.rect.h;
        // Mirrors the picture alone; the outline of the fill stays as it is.
        if (cmd.flipX) u = 1.0f - u;
        if (cmd.flipY) v = 1.0f - v;
        Vec2 at = box_.ToTarget(Rotate(p, cmd.pivot, cmd.rotation));
        vertices.push_back({{at.x, at.y}, colour, {u, v}});
    }
    std::vector<int> indices;
    // The triangles share point 0: five points give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    // The tint travels in the vertices; the texture's own modulation stays neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void DisplayListPainter::DrawText(const DrawCommand& cmd) {
    if (cmd.text.empty() || cmd.fontSize <= 0) return;
    // Lines are broken with the font at canvas size, so wrapping does not
    // change with the window; they are drawn with the font at target pixels.
    TTF_Font* layoutFont = fonts_.Get(cmd.font, cmd.bold, cmd.fontSize);
    if (!layoutFont) return;
    // Without wrapping the width passed is 0 instead of the rect's.
    const TextLines& laid = fonts_.Lines(layoutFont, cmd.text, cmd.wrap ? cmd.rect.w : 0.0f);
    if (laid.lines.empty()) return;

    int anchor = static_cast<int>(cmd.alignment);
    // Alignments are numbered row by row in threes: 5 gives column 2 and row 1, the right edge at
    // middle height.
    int hAlign = anchor % 3, vAlign = anchor / 3;
    float exact = static_cast<float>(cmd.fontSize) * box_.scale();
    // Size 15 at scale 1.5 is 22.5, rendered at 23 and drawn at k of about 0.978. The upper limit
    // bounds the texture: 2048 is rendered at 1024 and drawn at twice the size.
    int pixelSize = std::clamp(static_cast<int>(std::lround(exact)), 1, 1024);
    const TextCache::Block* block = texts_.Get(laid.lines, cmd.font, cmd.bold, pixelSize, hAlign);
    if (!block) return;

    // Rounding the font to whole pixels is made up for when the block is drawn.
    float k = exact / static_cast<float>(pixelSize);
    CanvasRect rect = box_.ToTarget(cmd.rect);
    float w = block->width * k, h = block->height * k;
    float x = rect.x, y = rect.y;
    // Also holds for a block wider than its rect: 140 in 100 shifts by -20 and hangs over equally
    // on both sides.
    if (hAlign == 1) x += (rect.w - w) * 0.5f;
    if (hAlign == 2) x += rect.w - w;
    if (vAlign == 1) y += (rect.h - h) * 0.5f;
    if (vAlign == 2) y += rect.h - h;
    Tint(block->texture, cmd);
    ++drawCalls_;
    // k is exactly 1 when the scaled font size was already a whole number within the limits;
    // otherwise the block is resampled below.
    if (sizing_ == Sizing::Exact && cmd.rotation == 0.0f && k == 1.0f) {
        // The block at its own size on whole pixels: a plain copy, no resampling.
        SDL_Rect at{Edge(x), Edge(y), block->width, block->height};
        SDL_RenderCopy(renderer_, block->texture, nullptr, &at);
        return;
    }
    SDL_FRect dst{x, y, w, h};
    Vec2 pivot = box_.ToTarget(cmd.pivot);
    SDL_FPoint centre{pivot.x - x, pivot.y - y};
    SDL_RenderCopyExF(renderer_, block->texture, nullptr, &dst, cmd.rotation, &centre,
                      SDL_FLIP_NONE);
}

}  // namespace engine
