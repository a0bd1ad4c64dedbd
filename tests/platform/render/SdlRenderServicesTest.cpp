#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "log/Debug.h"
#include "platform/render/RenderFixture.h"
#include "render/FontCache.h"
#include "render/SdlRenderServices.h"

using namespace engine;
using namespace testsupport;

namespace {

class SdlRenderServicesTest : public RenderFixture {
protected:
    SdlRenderServices services;
};

}  // namespace

TEST_F(SdlRenderServicesTest, SpriteSizesComeFromTheFiles) {
    // A PNG of 12 x 34, written through SDL so the header is real.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 34, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, (content.root() / "UI/photo.png").string().c_str()), 0);
    SDL_FreeSurface(s);

    EXPECT_EQ(services.SpriteSize("UI/halves"), (Vec2{200, 100}));
    EXPECT_EQ(services.SpriteSize("UI/photo"), (Vec2{12, 34}));
    LogCapture logs;
    EXPECT_EQ(services.SpriteSize("UI/none"), (Vec2{0, 0}));
    EXPECT_EQ(services.SpriteSize("../../etc/hosts"), (Vec2{0, 0}));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2);
}

TEST_F(SdlRenderServicesTest, AlphaIsSampledFromThePicture) {
    // halves.svg: the top quarter is transparent, the rest opaque.
    EXPECT_NEAR(services.SpriteAlphaAt("UI/halves", 0.5f, 0.1f), 0.0f, 0.01f);
    EXPECT_NEAR(services.SpriteAlphaAt("UI/halves", 0.1f, 0.5f), 1.0f, 0.01f);
    EXPECT_NEAR(services.SpriteAlphaAt("UI/halves", 1.0f, 1.0f), 1.0f, 0.01f);  // the last pixel
    EXPECT_EQ(services.SpriteAlphaAt("UI/halves", 1.5f, 0.5f), 0.0f);           // beyond the edge
    LogCapture logs;
    EXPECT_EQ(services.SpriteAlphaAt("UI/none", 0.5f, 0.5f), 1.0f);  // unknown: opaque
}

TEST_F(SdlRenderServicesTest, TextMeasuresAsItIsDrawn) {
    Vec2 hello = services.MeasureText("Hello", "", 60, 0, false);
    Vec2 longer = services.MeasureText("Hello, world", "", 60, 0, false);
    EXPECT_GT(hello.x, 100);
    EXPECT_GT(longer.x, hello.x);
    EXPECT_EQ(longer.y, hello.y);
    EXPECT_NEAR(services.MeasureText("Hello", "", 120, 0, false).x, 2 * hello.x, 4);
    EXPECT_EQ(services.MeasureText("", "", 60, 0, false), (Vec2{0, 0}));
    // Bold is drawn from the wider face, so it measures wider.
    EXPECT_GT(services.MeasureText("Hello", "", 60, 0, true).x, hello.x);

    // Wrapped at 300 units, the text takes several lines, each within the width.
    Vec2 wrapped =
        services.MeasureText("Dress the doll in her prettiest party look", "", 60, 300, false);
    EXPECT_LE(wrapped.x, 300);
    EXPECT_GE(wrapped.y, 3 * hello.y);
    EXPECT_NEAR(std::fmod(wrapped.y, hello.y), 0, 1e-3);

    // The drawn word is about as wide as measured (glyph ink sits inside
    // the advance, so a little narrower).
    DisplayList list = List();
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.rect = {100, 100, 900, 200};
    t.color = {0, 0, 0, 1};
    t.text = "Hello";
    t.fontSize = 60;
    list.commands.push_back(t);
    PixelImage image = Render(list);
    int left = W, right = -1;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (image.At(x, y).b < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left);
    float inkWidth = (right - left + 1) / SCALE;
    EXPECT_NEAR(inkWidth, hello.x, 0.1f * hello.x);

    // A missing font still gives a usable size (and one warning).
    LogCapture logs;
    Vec2 guess = services.MeasureText("Hello", "Fonts/NoSuchFont", 60, 0, false);
    EXPECT_GT(guess.x, 0);
    EXPECT_GT(guess.y, 0);
    services.MeasureText("Hello", "Fonts/NoSuchFont", 60, 0, false);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
}

TEST_F(SdlRenderServicesTest, AnUnchangedTextIsMeasuredOnceAndAChangeMeasuresAgain) {
    const std::string text = "Dress the doll in her prettiest party look";
    const Vec2 first = services.MeasureText(text, "", 60, 300, false);
    long long calls = FontCache::measureCalls();
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(services.MeasureText(text, "", 60, 300, false), first);
    EXPECT_EQ(FontCache::measureCalls(), calls) << "nothing changed: nothing measured";

    struct Change {
        const char* label;
        std::string text;
        int size;
        float wrap;
        bool bold;
    };
    const Change changes[] = {
        {"text", text + "!", 60, 300, false},
        {"size", text, 48, 300, false},
        {"wrap width", text, 60, 500, false},
        {"weight", text, 60, 300, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.label);
        calls = FontCache::measureCalls();
        services.MeasureText(c.text, "", c.size, c.wrap, c.bold);
        EXPECT_GT(FontCache::measureCalls(), calls);
    }
    // And the measure is the one the fresh layout gives.
    EXPECT_NE(services.MeasureText(text, "", 60, 500, false).y, first.y);
}
