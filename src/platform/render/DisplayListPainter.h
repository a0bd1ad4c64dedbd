// DisplayListPainter: draws a DisplayList with one SDL renderer — the canvas
// letterboxed into the target, then every command in order: sprites (simple,
// tiled, filled), solid rectangles and text, each rotated about its pivot,
// flipped, tinted and clipped as it asks. Owns the sprite and text caches of
// that renderer. Internal to the render module.
//
// The letterbox is our own arithmetic, not SDL's logical size: SDL 2.26's
// software renderer misplaces rotated copies when the logical size leaves
// bars (by half the bar width), and screenshots go through that renderer.
//
// Unturned rectangles land on whole pixels from their rounded edges, so two
// that meet share the edge: no pixel row is covered twice or left out.
// Painting for an off-screen picture (`Sizing::Exact`), sprites come from
// textures made at exactly their drawn size, so SDL's software renderer
// copies them without resampling them on every draw.
#pragma once

#include <optional>

#include "render/FontCache.h"
#include "render/Letterbox.h"
#include "render/SpriteCache.h"
#include "render/TextCache.h"
#include "ui/DisplayList.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DisplayListPainter {
public:
    enum class Sizing {
        Buckets,  // a window: textures at a few sizes, scaled by the GPU
        Exact,    // an off-screen picture: textures at their drawn size
    };

    explicit DisplayListPainter(SDL_Renderer* renderer, Sizing sizing = Sizing::Buckets);
    ~DisplayListPainter();
    DisplayListPainter(const DisplayListPainter&) = delete;
    DisplayListPainter& operator=(const DisplayListPainter&) = delete;

    // Clears to the list's clear colour (letterbox bars included) and draws.
    void Draw(const DisplayList& list);

    // The renderer's draw calls the last Draw made.
    int drawCalls() const { return drawCalls_; }
    SpriteCache& sprites() { return sprites_; }
    TextCache& texts() { return texts_; }

private:
    void DrawSprite(const DrawCommand& cmd);
    // A whole sprite from its exact-size texture; false when it needs the
    // general path (a part of it, tiles, slices, a side past the largest
    // texture).
    bool DrawExact(const DrawCommand& cmd);
    // The exact-size picture a command draws from; nullopt when it has none.
    std::optional<SpriteCache::ExactSize> ExactSizeOf(const DrawCommand& cmd) const;
    // Has the cache make this list's new exact-size pictures together.
    void PrepareExact(const DisplayList& list);
    void DrawText(const DrawCommand& cmd);
    void DrawTiles(SDL_Texture* texture, int texW, int texH, const DrawCommand& cmd, float tileW,
                   float tileH);
    // Copies the part u0..u1, v0..v1 of the rectangle; uniform textures (the
    // solid white) are copied whole.
    void Copy(SDL_Texture* texture, int texW, int texH, const CanvasRect& rect, float u0, float v0,
              float u1, float v1, const DrawCommand& cmd, bool uniform);
    // A sliced sprite: nine parts, the corners and edges at the border's size.
    void DrawSliced(const DrawCommand& cmd);
    void DrawFan(SDL_Texture* texture, const DrawCommand& cmd);
    void Tint(SDL_Texture* texture, const DrawCommand& cmd);
    // The command's clip rectangle within the canvas's area; false when
    // nothing of it is left. SetClip also hands it to the renderer.
    bool ClipArea(const DrawCommand& cmd, SDL_Rect& area) const;
    bool SetClip(const DrawCommand& cmd);

    SDL_Renderer* renderer_;
    Sizing sizing_;
    SDL_Texture* white_ = nullptr;
    FontCache fonts_;
    SpriteCache sprites_;
    TextCache texts_;
    Letterbox box_{1.0f, 1.0f, 1.0f, 1.0f};  // this frame's
    int drawCalls_ = 0;
};

}  // namespace engine
