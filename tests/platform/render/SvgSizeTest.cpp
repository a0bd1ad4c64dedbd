/*
 * Feeds SVG source strings to SvgSize::Parse and compares the result with a size worked out by
 * hand; a row with width 0 expects no size at all.
 */
#include <gtest/gtest.h>

#include "resources/SvgSize.h"

using namespace engine;

TEST(SvgSizeTest, ReadsTheRootElementsSize) {
    struct Case {
        const char* svg;
        float w, h;  // 0, 0: no size
    };
    // An inch counts as 96 units and a point as 1/72 inch, so 1in by 72pt gives 96 x 96. When one
    // length is absent it follows the viewBox ratio: width 50 on a 200 x 100 box gives 50 * 100 /
    // 200 = 25.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)", 120, 80},
        {R"(<?xml version="1.0"?><svg width='64px' height='32px'/>)", 64, 32},
        {R"(<svg width="1in" height="72pt"/>)", 96, 96},
        {R"(<svg viewBox="0 0 200 100"/>)", 200, 100},
        {R"(<svg viewBox="0,0,200,100" width="100%" height="100%"/>)", 200, 100},
        {R"(<svg viewBox="0 0 200 100" width="50"/>)", 50, 25},
        {R"(<svg viewBox="0 0 200 100" height="50"/>)", 100, 50},
        // A <svgfoo> element or an attribute named like a size is not the root's size.
        {R"(<svgfoo width="5" height="5"/><svg data-width="9" width="30" height="40"/>)", 30, 40},
        // The '>' inside a quoted value does not end the tag.
        {R"(<svg id="a>b" width="10" height="20"/>)", 10, 20},
        {R"(<svg width="10"/>)", 0, 0},
        {R"(<svg width="-4" height="4"/>)", 0, 0},
        {R"(<svg viewBox="0 0 0 10"/>)", 0, 0},
        {"not a picture", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        auto size = SvgSize::Parse(c.svg);
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.svg;
        } else {
            // ASSERT leaves the test here on an empty result, because the next lines dereference
            // it.
            ASSERT_TRUE(size) << c.svg;
            EXPECT_NEAR(size->x, c.w, 1e-3) << c.svg;
            EXPECT_NEAR(size->y, c.h, 1e-3) << c.svg;
        }
    }
}
