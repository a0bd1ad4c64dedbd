/*
 * Checks the mapping between window points and canvas points, in both directions and for both
 * scale modes, and then that a press goes through the same mapping to the right button. Both
 * spaces have their origin at the top left with y running down. Each test sets the window size
 * before it maps anything, because the results depend on it.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"

using namespace engine;
using uitest::UiTest;

namespace {

// window and screenPoint are in window units, canvasPoint in canvas units. A match of 0 follows
// the width and 1 the height; the letterbox rows just pass 0.
struct MappingCase {
    const char* what;
    Vec2 window;
    CanvasScaleMode mode;
    float match;
    Vec2 screenPoint;
    Vec2 canvasPoint;
};

}  // namespace

using UiScreenTest = UiTest;

TEST_F(UiScreenTest, ScreenPointsMapToCanvasPoints) {
    // Letterbox takes the smaller of the two ratios. For 1920 x 1080 that is 1080 / 1920 = 0.5625,
    // so x = 100 maps to (100 - 656.25) / 0.5625 = -988.889: points in a bar lie outside the
    // canvas and are not clamped. The tall phone has scale 1 and bars of (2340 - 1920) / 2 = 210.
    const MappingCase cases[] = {
        {"half-size window, origin", {540, 960}, CanvasScaleMode::Letterbox, 0, {0, 0}, {0, 0}},
        {"half-size window, centre",
         {540, 960},
         CanvasScaleMode::Letterbox,
         0,
         {270, 480},
         {540, 960}},
        {"half-size window, far corner",
         {540, 960},
         CanvasScaleMode::Letterbox,
         0,
         {540, 960},
         {1080, 1920}},
        // 1080 x 1920 shown 607.5 x 1080, centred: bars 656.25 px wide.
        {"landscape, canvas left edge",
         {1920, 1080},
         CanvasScaleMode::Letterbox,
         0,
         {656.25f, 0},
         {0, 0}},
        {"landscape, centre", {1920, 1080}, CanvasScaleMode::Letterbox, 0, {960, 540}, {540, 960}},
        {"landscape, bottom right",
         {1920, 1080},
         CanvasScaleMode::Letterbox,
         0,
         {1263.75f, 1080},
         {1080, 1920}},
        {"landscape, in the left bar",
         {1920, 1080},
         CanvasScaleMode::Letterbox,
         0,
         {100, 540},
         {-988.889f, 960}},
        {"tall phone, bars above and below",
         {1080, 2340},
         CanvasScaleMode::Letterbox,
         0,
         {540, 210},
         {540, 0}},
        {"tall phone matching width grows the canvas",
         {1080, 2340},
         CanvasScaleMode::MatchWidthOrHeight,
         0,
         {540, 2340},
         {540, 2340}},
        {"tall phone matching height",
         {1080, 2340},
         CanvasScaleMode::MatchWidthOrHeight,
         1,
         {0, 2340},
         {0, 1920}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen().SetScreenSize(c.window.x, c.window.y);
        screen().SetScaleMode(c.mode, c.match);
        Vec2 got = screen().ScreenToCanvas(c.screenPoint);
        EXPECT_NEAR(got.x, c.canvasPoint.x, 0.01f);
        EXPECT_NEAR(got.y, c.canvasPoint.y, 0.01f);
        // Going back has to land on the starting point, for points in the bars too.
        Vec2 back = screen().CanvasToScreen(got);
        EXPECT_NEAR(back.x, c.screenPoint.x, 0.01f);
        EXPECT_NEAR(back.y, c.screenPoint.y, 0.01f);
    }
}

TEST_F(UiScreenTest, LetterboxKeepsTheReferenceCanvasAndMatchModeResizesIt) {
    screen().SetScreenSize(1920, 1080);
    EXPECT_EQ(screen().canvasSize(), (Vec2{1080, 1920}));
    screen().SetScaleMode(CanvasScaleMode::MatchWidthOrHeight, 1.0f);
    Vec2 size = screen().canvasSize();
    EXPECT_NEAR(size.y, 1920.0f, 0.01f);
    // Matching the height gives a scale of 1080 / 1920, and the window's width of 1920 divided by
    // that is about 3413.
    EXPECT_NEAR(size.x, 1920.0f * 1920.0f / 1080.0f, 0.01f);
    // A minimised window must not turn the mapping into infinities.
    screen().SetScreenSize(0, 0);
    Vec2 p = screen().ScreenToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(UiScreenTest, TapInLandscapeWindowReachesTheButtonUnderIt) {
    screen().SetScreenSize(1920, 1080);
    RectTransform* canvas = MakeCanvas();
    int leftClicks = 0, rightClicks = 0;
    // Two buttons along the canvas's bottom edge.
    MakeButton("Left", canvas, {-300, -800}, {300, 200}, &leftClicks);
    MakeButton("Right", canvas, {300, -800}, {300, 200}, &rightClicks);
    // The right button's centre is canvas (840, 1760): screen 656.25 + 840 * 0.5625, 1760 * 0.5625.
    Vec2 s{656.25f + 840.0f * 0.5625f, 1760.0f * 0.5625f};
    events().PointerDown(s);
    events().PointerUp(s);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
}
