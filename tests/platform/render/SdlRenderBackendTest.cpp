/*
 * Draws small display lists through the SDL backend and checks the pixels that come out. Most
 * tests build commands with the fixture's helpers, render them off screen at 600 x 960 and probe
 * canvas points, where one canvas unit is half a pixel. Text is judged by the bounding box of its
 * dark pixels, so no exact glyph shapes are assumed. The rest cover warnings for bad sprites and
 * sizes, a screenshot read back from disk, and how the backend behaves with and without a window.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "log/Debug.h"
#include "platform/render/RenderFixture.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace testsupport;

namespace {

class SdlRenderBackendTest : public RenderFixture {};

// Bounding box, in canvas units, of the pixels darker than the clear colour.
struct Box {
    // Starts inside out, so the first pixel found sets all four sides through min and max, and a
    // box that met no pixel still reports empty.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x1 < x0; }
};
// Undoes the fixture's letterbox with its bar and scale written out, so it only suits 600 x 960
// pictures. Each side is the left or top edge of a pixel, which makes the box exact to 2 canvas
// units.
Box DarkBox(const PixelImage& image) {
    Box box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Black text over the clear colour drops below 100 once it covers a little over a
            // third of a pixel, so faint glyph edges are left out of the box.
            if (image.At(x, y).b >= 100) continue;  // the clear colour's blue is 153
            // Pixel column 80 is canvas x (80 - 30) / 0.5 = 100.
            float cx = (x - 30.0f) / 0.5f, cy = y / 0.5f;
            box.x0 = std::min(box.x0, cx);
            box.y0 = std::min(box.y0, cy);
            box.x1 = std::max(box.x1, cx);
            box.y1 = std::max(box.y1, cy);
        }
    }
    return box;
}

}  // namespace

TEST_F(SdlRenderBackendTest, SolidRectsFillTheirAreaAndLetterboxBarsKeepTheClearColour) {
    DisplayList list = List();
    list.commands.push_back(Solid(100, 100, 400, 400, {1, 0, 0, 1}));
    // Wider than the canvas: what falls outside it must not show in the bars.
    list.commands.push_back(Solid(-300, 1500, 1680, 100, {0, 1, 0, 1}));
    PixelImage image = Render(list);
    ASSERT_EQ(image.width, W);
    ASSERT_EQ(image.height, H);

    EXPECT_TRUE(Near(At(image, 300, 300), RED8)) << Show(At(image, 300, 300));
    EXPECT_TRUE(Near(At(image, 600, 300), CLEAR8)) << Show(At(image, 600, 300));
    EXPECT_TRUE(Near(At(image, 540, 1550), GREEN8));
    EXPECT_TRUE(Near(At(image, 2, 1550), GREEN8));  // the canvas's first column
    // Row 775 runs through the green strip, which covers rows 750 to 799, so it is where an
    // overflow into the bars would show. The other rows check the bars away from it.
    for (int y : {10, 480, 775, 950}) {
        EXPECT_TRUE(Near(image.At(5, y), CLEAR8))
            << "left bar at " << y << " " << Show(image.At(5, y));
        EXPECT_TRUE(Near(image.At(594, y), CLEAR8))
            << "right bar at " << y << " " << Show(image.At(594, y));
    }
}

TEST_F(SdlRenderBackendTest, FilledSpritesShowOnlyTheirShare) {
    struct Probe {
        // Fractions of the width and height, measured from the top left.
        float u, v;  // in the sprite's rectangle
        bool drawn;
    };
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        std::vector<Probe> probes;
    };
    // As the probes show, horizontal origin 0 fills from the left and 1 from the right, while
    // vertical origin 0 fills from the bottom. Radial360 with origin 2 starts at the top: a
    // clockwise quarter is the top right, and three quarters the other way is all but the top
    // right. Radial90 with origin 0 turns about the bottom left corner, starting from the left
    // edge.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 1.0f, true, {{0.1f, 0.5f, true}, {0.9f, 0.5f, true}}},
        {FillMethod::Horizontal, 0, 0.5f, true, {{0.25f, 0.5f, true}, {0.75f, 0.5f, false}}},
        {FillMethod::Horizontal, 1, 0.5f, true, {{0.25f, 0.5f, false}, {0.75f, 0.5f, true}}},
        {FillMethod::Vertical, 0, 0.5f, true, {{0.5f, 0.25f, false}, {0.5f, 0.75f, true}}},
        {FillMethod::Radial360,
         2,
         0.25f,
         true,
         {{0.75f, 0.25f, true},
          {0.25f, 0.25f, false},
          {0.75f, 0.75f, false},
          {0.25f, 0.75f, false}}},
        {FillMethod::Radial360,
         2,
         0.75f,
         false,
         {{0.25f, 0.25f, true}, {0.25f, 0.75f, true}, {0.75f, 0.75f, true}, {0.75f, 0.25f, false}}},
        {FillMethod::Radial90, 0, 0.5f, true, {{0.1f, 0.3f, true}, {0.7f, 0.9f, false}}},
        {FillMethod::Horizontal, 0, 0.0f, true, {{0.1f, 0.5f, false}, {0.9f, 0.5f, false}}},
    };
    for (const Case& c : cases) {
        DisplayList list = List();
        DrawCommand sprite = Sprite("UI/blue", 200, 400, 600, 600);
        sprite.filled = true;
        sprite.fillMethod = c.method;
        sprite.fillOrigin = c.origin;
        sprite.fillAmount = c.amount;
        sprite.fillClockwise = c.clockwise;
        list.commands.push_back(sprite);
        PixelImage image = Render(list);
        for (const Probe& p : c.probes) {
            // For example u = 0.25 lands at canvas x 200 + 150 = 350.
            Rgba8 px = At(image, 200 + 600 * p.u, 400 + 600 * p.v);
            EXPECT_TRUE(Near(px, p.drawn ? BLUE8 : CLEAR8))
                << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                << c.amount << " at " << p.u << "," << p.v << " got " << Show(px);
        }
    }
}

TEST_F(SdlRenderBackendTest, RotationFlipTintAndClipApply) {
    // A 400 x 100 bar turned a quarter about its centre stands upright.
    DisplayList rotated = List();
    DrawCommand bar = Solid(340, 910, 400, 100, {1, 0, 0, 1});
    bar.rotation = 90;
    rotated.commands.push_back(bar);
    PixelImage image = Render(rotated);
    // Now x 490..590, y 760..1160; probes 10 units either side of its edges
    // (the bars must not shift turned pictures).
    const std::pair<Vec2, bool> edges[] = {
        {{495, 960}, true}, {{485, 960}, false}, {{585, 960}, true},  {{595, 960}, false},
        {{540, 765}, true}, {{540, 755}, false}, {{540, 1155}, true}, {{540, 1165}, false}};
    // Each pair straddles one edge by 5 units, or 2.5 pixels: 495 and 485 lie either side of x
    // 490. That is close enough to catch a small shift and far enough to miss a blended edge.
    for (auto [p, drawn] : edges) {
        EXPECT_TRUE(Near(At(image, p.x, p.y), drawn ? RED8 : CLEAR8)) << p.x << "," << p.y;
    }

    // A rotated sprite turns about its pivot, not its centre.
    DisplayList pivoted = List();
    DrawCommand sprite = Sprite("UI/blue", 500, 500, 200, 100);
    // A clockwise quarter turn sends the 200 width downwards and the 100 height to the left. About
    // the centre it would span x 550..650 instead, and the probe at x 405 would miss it.
    sprite.pivot = {500, 500};  // top-left corner
    sprite.rotation = 90;       // now spans x 400..500, y 500..700
    pivoted.commands.push_back(sprite);
    image = Render(pivoted);
    for (auto [p, drawn] : {std::pair<Vec2, bool>{{405, 600}, true},
                            {{395, 600}, false},
                            {{495, 600}, true},
                            {{505, 600}, false},
                            {{450, 695}, true},
                            {{450, 705}, false}}) {
        EXPECT_TRUE(Near(At(image, p.x, p.y), drawn ? BLUE8 : CLEAR8)) << p.x << "," << p.y;
    }

    // Flipped, the red half is on the right; the transparent top shows through.
    DisplayList flipped = List();
    DrawCommand halves = Sprite("UI/halves", 100, 100, 800, 400);
    halves.flipX = true;
    flipped.commands.push_back(halves);
    image = Render(flipped);
    // Canvas x 200 lies in the left half of 100..900. Row 400 is in the coloured part, while 120
    // is in the transparent top quarter, 100..200.
    EXPECT_TRUE(Near(At(image, 200, 400), GREEN8)) << Show(At(image, 200, 400));
    EXPECT_TRUE(Near(At(image, 800, 400), RED8));
    EXPECT_TRUE(Near(At(image, 200, 120), CLEAR8));

    // Half-transparent white over the clear colour lands half way.
    DisplayList tinted = List();
    DrawCommand faded = Sprite("UI/blue", 100, 100, 400, 400);
    faded.color = {1, 1, 1, 0.5f};
    tinted.commands.push_back(faded);
    tinted.commands.push_back(Solid(600, 100, 400, 400, {1, 0, 0, 0.5f}));
    image = Render(tinted);
    // Half of blue plus half of (51, 102, 153) is (25.5, 51, 204); half of red plus the same is
    // (153, 51, 76.5). The wider tolerance leaves room for rounding in the blend.
    EXPECT_TRUE(Near(At(image, 300, 300), {25, 51, 204, 255}, 4)) << Show(At(image, 300, 300));
    EXPECT_TRUE(Near(At(image, 800, 300), {153, 51, 76, 255}, 4)) << Show(At(image, 800, 300));

    // A clip rectangle (a scroll view's mask) cuts the drawing.
    DisplayList clipped = List();
    DrawCommand masked = Solid(100, 100, 800, 800, {1, 0, 0, 1});
    masked.clip = {100, 100, 400, 800};
    clipped.commands.push_back(masked);
    // Sets no clip of its own: the probe at (700, 1050) is outside the clip above, so it would
    // stay clear if that clip carried over to the next command.
    clipped.commands.push_back(Solid(100, 1000, 800, 100, {0, 1, 0, 1}));  // unclipped again
    image = Render(clipped);
    EXPECT_TRUE(Near(At(image, 300, 500), RED8));
    EXPECT_TRUE(Near(At(image, 700, 500), CLEAR8));
    EXPECT_TRUE(Near(At(image, 700, 1050), GREEN8));
}

TEST_F(SdlRenderBackendTest, TiledSpritesRepeatAndCutTheLastTile) {
    DisplayList list = List();
    DrawCommand tiles = Sprite("UI/halves", 100, 100, 500, 100);
    tiles.tiled = true;
    tiles.tileWidth = 200;  // red, green, red, green, red (half a tile)
    tiles.tileHeight = 100;
    list.commands.push_back(tiles);
    PixelImage image = Render(list);
    const std::pair<float, Rgba8> probes[] = {{150, RED8},   {250, GREEN8}, {350, RED8},
                                              {450, GREEN8}, {550, RED8},   {650, CLEAR8}};
    // 500 / 200 gives two and a half tiles, so red ends the row at x 600 and 650 is clear. Row 170
    // is below the transparent top quarter of the tile, which ends at 125.
    for (auto [x, colour] : probes) {
        EXPECT_TRUE(Near(At(image, x, 170), colour)) << "x " << x << " " << Show(At(image, x, 170));
    }
}

TEST_F(SdlRenderBackendTest, SlicedSpritesKeepTheirBorderAndStretchTheMiddle) {
    // A 100 x 100 frame: a red border 20 wide around a green middle.
    content.Write("UI/frame.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                  R"(<rect width="100" height="100" fill="#ff0000"/>)"
                  R"(<rect x="20" y="20" width="60" height="60" fill="#00ff00"/></svg>)");
    struct Case {
        const char* label;
        float scale;
        std::vector<std::pair<Vec2, Rgba8>> probes;
    };
    const Case cases[] = {
        // Stretched to 600 x 200 the border stays 20 wide; a plain stretch
        // would make the left one 120 wide.
        {"natural border",
         1.0f,
         {{{110, 200}, RED8},
          {{150, 200}, GREEN8},
          {{690, 200}, RED8},
          {{400, 110}, RED8},
          {{400, 290}, RED8},
          {{400, 200}, GREEN8},
          {{660, 200}, GREEN8}}},
        // An image scaled by 2 draws its border 40 wide.
        {"scaled border", 2.0f, {{{130, 200}, RED8}, {{150, 200}, GREEN8}, {{670, 200}, RED8}}},
    };
    // The probe at x 150 is 50 units in: green past a 20 or 40 wide border, but red under a plain
    // stretch. In the scaled case x 130 is 30 units in, which is red only if the border really
    // doubled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DisplayList list = List();
        DrawCommand frame = Sprite("UI/frame", 100, 100, 600, 200);
        frame.sliced = true;
        frame.sliceBorder = {20, 20, 20, 20};
        frame.sliceScale = c.scale;
        list.commands.push_back(frame);
        PixelImage image = Render(list);
        for (auto [at, colour] : c.probes) {
            EXPECT_TRUE(Near(At(image, at.x, at.y), colour))
                << at.x << "," << at.y << " " << Show(At(image, at.x, at.y));
        }
    }

    // Borders wider than the rect shrink to fit it: no middle is left.
    DisplayList list = List();
    // Two borders of 20 need 40 units and the rect has 30. The probe at 114 sits just before the
    // centre at 115, where the opposite borders meet, so green there would mean some middle was
    // still drawn.
    DrawCommand small = Sprite("UI/frame", 100, 100, 30, 30);
    small.sliced = true;
    small.sliceBorder = {20, 20, 20, 20};
    list.commands.push_back(small);
    PixelImage image = Render(list);
    EXPECT_TRUE(Near(At(image, 114, 114), RED8, 8))
        << Show(At(image, 114, 114));  // filtering at the seam
    EXPECT_TRUE(Near(At(image, 140, 114), CLEAR8)) << "nothing outside the rect";
}

TEST_F(SdlRenderBackendTest, TextIsPlacedByItsAnchorAndWrappedInsideItsRect) {
    const CanvasRect rect{100, 200, 800, 400};
    // Draws black text, the dark colour DarkBox looks for, and returns the extent of what was
    // drawn in canvas units.
    auto draw = [&](TextAnchor anchor, const std::string& text) {
        DisplayList list = List();
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.rect = rect;
        t.color = {0, 0, 0, 1};
        t.text = text;
        t.fontSize = 60;
        t.alignment = anchor;
        list.commands.push_back(t);
        return DarkBox(Render(list));
    };

    Box upperLeft = draw(TextAnchor::UpperLeft, "Hello");
    ASSERT_FALSE(upperLeft.empty());
    // The margins are loose because glyphs have bearings and line spacing of their own; they tell
    // one anchor from another without fixing the font's metrics.
    EXPECT_LT(upperLeft.x0, rect.x + 20);
    EXPECT_LT(upperLeft.y0, rect.y + 40);
    EXPECT_LT(upperLeft.y1, rect.y + 100);
    EXPECT_GT(upperLeft.x1 - upperLeft.x0, 100);  // a word, not a speck

    Box lowerRight = draw(TextAnchor::LowerRight, "Hello");
    EXPECT_GT(lowerRight.x1, rect.x + rect.w - 20);
    EXPECT_GT(lowerRight.y1, rect.y + rect.h - 40);

    Box centre = draw(TextAnchor::MiddleCenter, "Hello");
    EXPECT_NEAR((centre.x0 + centre.x1) / 2, rect.x + rect.w / 2, 10);
    EXPECT_NEAR((centre.y0 + centre.y1) / 2, rect.y + rect.h / 2, 20);

    Box wrapped = draw(TextAnchor::UpperLeft, "Dress the doll in her prettiest party look today");
    // The slack of 2 units is one pixel. The sentence is too long for a single 800-unit line at
    // this size, so it has to break to stay inside.
    EXPECT_GE(wrapped.x0, rect.x - 2);
    EXPECT_LE(wrapped.x1, rect.x + rect.w + 2);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 90);  // one line of 60-unit text is under 60 tall
}

TEST_F(SdlRenderBackendTest, MissingOrRefusedSpritesDrawNothingAndWarnOnce) {
    // The reference for drawing nothing: later pictures must equal it byte for byte, so even a
    // faint placeholder would fail.
    PixelImage blank = Render(List());
    LogCapture logs;
    DisplayList list = List();
    list.commands.push_back(Sprite("UI/nothing_here", 100, 100, 400, 400));
    list.commands.push_back(Sprite("../outside", 100, 600, 400, 400));
    list.commands.push_back(Sprite("/etc/passwd", 100, 1100, 400, 400));
    // The file exists and has the right extension, so this covers content that cannot be decoded
    // rather than a path that is not found.
    content.Write("UI/broken.svg", "PK\x03\x04 not a picture at all");
    list.commands.push_back(Sprite("UI/broken", 600, 100, 400, 400));
    PixelImage first = Render(list);
    PixelImage second = Render(list);
    backend.RenderToPixels(list, 300, 480);  // another size: a new picture and its own caches
    EXPECT_EQ(first.rgba, blank.rgba);
    EXPECT_EQ(second.rgba, blank.rgba);
    // Four bad sprites in three renders give four warnings, not twelve. The render at another size
    // is counted too, so a warning must not return just because a new picture starts with empty
    // caches.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(logs.Contains("UI/nothing_here"));
    EXPECT_TRUE(logs.Contains("refused the sprite path \"../outside\""));
    EXPECT_TRUE(logs.Contains("refused the sprite path \"/etc/passwd\""));
}

TEST_F(SdlRenderBackendTest, ScreenshotWritesAPngThatLoadsBack) {
    DisplayList list = List();
    list.commands.push_back(Solid(0, 0, 540, 1920, {1, 0, 0, 1}));
    // The test makes no shots folder itself; the save has to work with a path inside one.
    auto file = content.root() / "shots" / "frame.png";
    // 270 x 480 has the canvas's own shape, so there are no bars and the scale is 0.25. The red
    // rect, 540 units wide, ends at pixel 135, between the probes at 60 and 200.
    ASSERT_TRUE(backend.SaveScreenshot(list, file, 270, 480));

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load as RGB or with another layout. RGBA32 puts the bytes in memory in the order
    // r, g, b, a on any machine, which is what the pixel reader below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 270);
    EXPECT_EQ(rgba->h, 480);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width times 4.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(pixel(60, 240), RED8)) << Show(pixel(60, 240));
    EXPECT_TRUE(Near(pixel(200, 240), CLEAR8)) << Show(pixel(200, 240));
    // Freed only after the last probe, because the lambda reads this surface's memory.
    SDL_FreeSurface(rgba);
}

TEST_F(SdlRenderBackendTest, RefusesPictureSizesItCannotMake) {
    LogCapture logs;
    EXPECT_FALSE(backend.RenderToPixels(List(), 0, 100));
    EXPECT_FALSE(backend.RenderToPixels(List(), 100000, 100));
    EXPECT_FALSE(backend.SaveScreenshot(List(), content.root() / "x.png", -1, 5));
    // One warning for each refused request: a zero width, a width too large, and a negative width
    // through the screenshot path.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 3);
    // A refused size must not spoil the backend for the requests after it.
    EXPECT_TRUE(backend.RenderToPixels(List(), 10, 10));  // and still works after
}

TEST_F(SdlRenderBackendTest, HeadlessBackendNeverBuildsFrames) {
    Engine engine;
    engine.scenes().Register(0, "boot", [] {});
    engine.Boot(0);
    int built = 0;
    DisplayList list = List();
    // The callback counts its calls, so any frame asked for while there is no window shows up in
    // the counter.
    backend.Attach(engine, [&]() -> const DisplayList& {
        ++built;
        return list;
    });
    engine.StepFrames(3);
    EXPECT_FALSE(backend.hasWindow());
    EXPECT_EQ(built, 0);
    // The callback refers to locals of this test, and the backend belongs to the fixture and
    // outlives them, so it has to let go of the engine and callback before they are destroyed.
    backend.Detach();
}

// SDL's software renderer says it has vsync and does not wait: the window
// still holds the frame rate, by measured time.
TEST_F(SdlRenderBackendTest, AWindowHoldsTheFrameRateWhenVsyncDoesNotWait) {
    WindowOptions options;
    options.width = 108;
    options.height = 192;
    options.vsync = true;
    // Skipped rather than failed, since some machines have no display or driver to open a window
    // with.
    if (!backend.OpenWindow(options)) GTEST_SKIP() << "no window can be made here";
    // The first call gives the second a moment to be measured against. At 10 frames a second they
    // should be 100 ms apart.
    backend.Present(List(), 10);
    backend.Present(List(), 10);  // at once: a tenth of a second early
    // Only asks that some wait took place: its exact length depends on how long the two calls
    // themselves took.
    EXPECT_GT(backend.lastHold(), 0.0);
    backend.CloseWindow();
}
