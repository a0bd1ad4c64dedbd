// DisplayListPainter: draws a DisplayList with one SDL renderer — the canvas
// letterboxed into the target, then every command in order: sprites (simple,
// tiled, filled), solid rectangles and text, each rotated about its pivot,
// flipped, tinted and clipped as it asks. Owns the sprite and text caches of
// that renderer. Internal to the render module.
//
// The letterbox is our own arithmetic, not SDL's logical size: SDL 2.26's
// software renderer misplaces rotated copies when the logical size leaves
// bars (by half the bar width), and screenshots go through that renderer.
#pragma once

#include "render/FontCache.h"
#include "render/Letterbox.h"
#include "render/SpriteCache.h"
#include "render/TextCache.h"
#include "ui/DisplayList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DisplayListPainter {
public:
    explicit DisplayListPainter(SDL_Renderer* renderer);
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
    // nothing of it is left.
    bool SetClip(const DrawCommand& cmd);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    FontCache fonts_;
    SpriteCache sprites_;
    TextCache texts_;
    Letterbox box_{1.0f, 1.0f, 1.0f, 1.0f};  // this frame's
    int drawCalls_ = 0;
};

}  // namespace engine
