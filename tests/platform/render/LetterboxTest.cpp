#include <gtest/gtest.h>

#include "render/Letterbox.h"

using namespace engine;

TEST(LetterboxTest, FitsTheCanvasAndMapsBothWays) {
    struct Case {
        float targetW, targetH;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 0, 0},       // the reference size
        {540, 960, 0.5f, 0, 0},         // same shape, smaller
        {600, 960, 0.5f, 30, 0},        // wider: bars left and right
        {540, 1200, 0.5f, 0, 120},      // taller (a long phone): bars top and bottom
        {1920, 1080, 0.5625f, 656, 0},  // a landscape monitor
    };
    for (const Case& c : cases) {
        Letterbox box(c.targetW, c.targetH, 1080, 1920);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.targetW << "x" << c.targetH;
        EXPECT_FLOAT_EQ(box.offset().x, c.offsetX);
        EXPECT_FLOAT_EQ(box.offset().y, c.offsetY);
        CanvasRect content = box.content();
        EXPECT_NEAR(content.x * 2 + content.w, c.targetW, 1.0f);  // centred
        EXPECT_NEAR(content.y * 2 + content.h, c.targetH, 1.0f);
        for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{-50, 10}}) {
            Vec2 back = box.ToCanvas(box.ToTarget(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
        }
    }

    // Window pixels of a 600 x 960 window as canvas points.
    Letterbox box(600, 960, 1080, 1920);
    EXPECT_EQ(box.ToCanvas({30, 0}), (Vec2{0, 0}));
    EXPECT_EQ(box.ToCanvas({300, 480}), (Vec2{540, 960}));
    EXPECT_EQ(box.ToCanvas({570, 960}), (Vec2{1080, 1920}));
    EXPECT_LT(box.ToCanvas({10, 100}).x, 0);  // in the left bar

    // Degenerate sizes do not divide by zero.
    Letterbox none(0, 0, 1080, 1920);
    EXPECT_EQ(none.ToCanvas({5, 6}), (Vec2{5, 6}));
}
