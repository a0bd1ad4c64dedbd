// How the off-screen picture lays commands on pixels: rects that meet share
// their edge whatever the fractions; sprites drawn from textures made at
// their drawn size keep their tint, fade and place, and come out the same
// whether a list's new pictures were made together on several threads or
// one at a time.
#include <gtest/gtest.h>

#include <map>

#include "platform/render/RenderFixture.h"

using namespace engine;
using namespace testsupport;

namespace {

class OffscreenPaintTest : public RenderFixture {};

// How many pixels of each colour a column (or row) of the picture holds.
std::map<std::uint32_t, int> Colours(const PixelImage& image, bool column, int at) {
    std::map<std::uint32_t, int> counts;
    const int n = column ? image.height : image.width;
    for (int i = 0; i < n; ++i) {
        Rgba8 c = column ? image.At(at, i) : image.At(i, at);
        ++counts[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
    }
    return counts;
}

}  // namespace

TEST_F(OffscreenPaintTest, HalfDarkSheetsThatMeetCoverEveryPixelOnce) {
    // The spotlight's sheets: one hangs from far above the canvas down to an
    // edge, the next starts at that edge. Every pixel of the column is then
    // darkened exactly once: one colour from top to bottom, no darker row
    // where both drew and no clear row where neither did. The edges fall on
    // a fraction of a pixel at this half scale; the far ends at negative
    // fractions are where rounding toward zero used to overlap.
    const Color dark{0.1f, 0.05f, 0.09f, 0.5f};
    for (float edge : {301.0f, 301.3f, 300.7f, 1001.5f}) {
        for (float reach : {4140.0f, 4141.0f, 4140.6f}) {
            DisplayList rows = List();
            rows.commands.push_back(Solid(0, edge - reach, 1080, reach, dark));
            rows.commands.push_back(Solid(0, edge, 1080, reach, dark));
            auto counts = Colours(Render(rows), true, 300);
            EXPECT_EQ(counts.size(), 1u) << "rows meeting at " << edge << " from " << reach;

            // The same sideways: the left and right sheets beside the hole.
            DisplayList columns = List();
            columns.commands.push_back(Solid(edge - reach, 0, reach, 1920, dark));
            columns.commands.push_back(Solid(edge, 0, reach, 1920, dark));
            auto across = Colours(Render(columns), false, 480);
            // The letterbox bars keep the clear colour: two colours in all,
            // and the canvas's 540 pixels all one of them.
            std::uint32_t clear = (51u << 16) | (102u << 8) | 153u;
            EXPECT_EQ(across.size(), 2u) << "columns meeting at " << edge << " from " << reach;
            EXPECT_EQ(across[clear], 60) << "columns meeting at " << edge << " from " << reach;
        }
    }
}

TEST_F(OffscreenPaintTest, ExactSizeSpritesKeepTintFadeAndPlace) {
    struct Case {
        const char* what;
        Color tint;
        Rgba8 expected;  // at the sprite's middle, over the clear colour
    };
    // blue.svg is opaque: tinted and fully visible it is copied with its
    // tint made once; faded it is blended as before.
    const Case cases[] = {
        {"untinted", {1, 1, 1, 1}, BLUE8},
        {"tinted", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 128, 255}},
        {"tinted again, another colour", {1, 1, 0.25f, 1}, {0, 0, 64, 255}},
        {"faded", {1, 1, 1, 0.5f}, {25, 51, 204, 255}},
        {"tinted and faded", {0.5f, 0.5f, 0.5f, 0.5f}, {25, 51, 140, 255}},
    };
    for (const Case& c : cases) {
        DisplayList list = List();
        DrawCommand sprite = Sprite("UI/blue", 101, 101, 399, 299);
        sprite.color = c.tint;
        list.commands.push_back(sprite);
        PixelImage image = Render(list);
        EXPECT_TRUE(Near(At(image, 300, 250), c.expected, 4))
            << c.what << ": " << Show(At(image, 300, 250));
        // Its edges on whole pixels: 101 .. 500 canvas is 50.5 .. 250 pixels.
        EXPECT_TRUE(Near(image.At(static_cast<int>(BAR) + 49, 120), CLEAR8)) << c.what;
        EXPECT_TRUE(Near(image.At(static_cast<int>(BAR) + 251, 120), CLEAR8)) << c.what;
        EXPECT_FALSE(Near(image.At(static_cast<int>(BAR) + 249, 120), CLEAR8)) << c.what;
    }
}

TEST_F(OffscreenPaintTest, APictureWithSeeThroughPartsIsStillBlendedWhenTinted) {
    // halves.svg has a transparent top quarter: a tint must not make it cover.
    DisplayList list = List();
    DrawCommand halves = Sprite("UI/halves", 100, 100, 800, 400);
    halves.color = {0.5f, 0.5f, 0.5f, 1};
    list.commands.push_back(halves);
    PixelImage image = Render(list);
    EXPECT_TRUE(Near(At(image, 200, 120), CLEAR8)) << Show(At(image, 200, 120));
    EXPECT_TRUE(Near(At(image, 200, 400), {128, 0, 0, 255}, 4)) << Show(At(image, 200, 400));
    EXPECT_TRUE(Near(At(image, 800, 400), {0, 128, 0, 255}, 4)) << Show(At(image, 800, 400));
}

TEST_F(OffscreenPaintTest, PicturesMadeTogetherMatchPicturesMadeOneByOne) {
    // Round, soft-edged art at sizes off the buckets, so rasterising and
    // resampling both show in the pixels.
    for (int i = 0; i < 5; ++i) {
        content.Write("Art/blob" + std::to_string(i) + ".svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="90">)"
                      R"(<ellipse cx="60" cy="45" rx=")" +
                          std::to_string(30 + 5 * i) + R"(" ry="40" fill="#)" +
                          std::string(i % 2 ? "e0508a" : "40a0c0") +
                          R"(" stroke="#302030" stroke-width="6"/></svg>)");
    }
    DisplayList list = List();
    for (int i = 0; i < 5; ++i) {
        DrawCommand c = Sprite("Art/blob" + std::to_string(i), 60.0f + 190 * i, 300.0f + 211 * i,
                               173.0f + 31 * i, 131.0f + 17 * i);
        if (i == 2) c.rotation = 33.0f;
        if (i == 3) c.color = {0.8f, 0.9f, 0.6f, 1};
        if (i == 4) c.flipX = true;
        list.commands.push_back(c);
    }
    list.commands.push_back(Sprite("UI/blue", 0, 0, 1080, 1920));  // the opaque background...
    std::swap(list.commands.front(), list.commands.back());        // ... drawn first
    list.commands.front().color = {0.9f, 0.7f, 0.8f, 1};

    PixelImage together = Render(list);

    // A fresh picture whose cache is filled one command at a time.
    SdlRenderBackend oneByOne;
    for (const DrawCommand& c : list.commands) {
        DisplayList single = List();
        single.commands.push_back(c);
        ASSERT_TRUE(oneByOne.RenderToPixels(single, W, H));
    }
    auto separately = oneByOne.RenderToPixels(list, W, H);
    ASSERT_TRUE(separately);
    ASSERT_EQ(together.rgba.size(), separately->rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < together.rgba.size(); ++i)
        differing += together.rgba[i] != separately->rgba[i];
    EXPECT_EQ(differing, 0u);
    // And the art is there: the tinted background and a blob's fill.
    EXPECT_TRUE(Near(At(together, 20, 20), {0, 0, 204, 255}, 4)) << Show(At(together, 20, 20));
    EXPECT_FALSE(Near(At(together, 60 + 86, 300 + 65), {0, 0, 204, 255}, 4));
}
