/*
 * Checks the size estimates that stand in for real rendering: an image's size read from SVG or PNG
 * bytes, a sprite's size found by name under the content folder, and a text block's size worked
 * out from character counts. The two parsers are called statically on strings in memory, while
 * sprite and text queries go through an instance. A size of {0, 0} is the expected answer wherever
 * none can be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestFixture.h"
#include "resources/Resources.h"
#include "ui/EstimatedRenderServices.h"

using namespace engine;

TEST(EstimatedRenderServicesTest, SvgSizeFromItsAttributes) {
    // Plain or px width and height win over the viewBox, as in the 80 by 40 row. A percentage
    // width gives no pixel size, so that row falls back to the viewBox's 256 by 128.
    const struct {
        const char* svg;
        Vec2 size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="64">)", {120, 64}},
        {R"(<?xml version="1.0"?><svg width='80px' height='40px' viewBox='0 0 8 4'>)", {80, 40}},
        {R"(<svg viewBox="0 0 256 128" width="100%">)", {256, 128}},
        {R"(<svg viewBox="0,0,30,20">)", {30, 20}},
        {R"(<svg stroke-width="3" viewBox="0 0 10 10">)", {10, 10}},  // stroke-width is not width
        {R"(<svg width="2in" height="1in">)",
         {192, 96}},  // 96 pixels an inch, as the rasteriser counts
        {R"(<svg>)", {0, 0}},
        {"not svg at all", {0, 0}},
        {R"(<svg width="12" height=)", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        EXPECT_EQ(EstimatedRenderServices::SizeFromSvg(c.svg), c.size);
    }
}

TEST(EstimatedRenderServicesTest, PngSizeFromItsHeader) {
    // The explicit length keeps the embedded zero bytes. Width sits at bytes 16 to 19 and height
    // at 20 to 23, both big-endian: 0x012c is 300 and 0xc8 is 200.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\xc8", 24);
    EXPECT_EQ(EstimatedRenderServices::SizeFromPng(png), (Vec2{300, 200}));
    // Twenty bytes end just before the height.
    EXPECT_EQ(EstimatedRenderServices::SizeFromPng(png.substr(0, 20)), (Vec2{0, 0}));
    std::string wrongChunk = png;
    wrongChunk[12] = 'X';
    EXPECT_EQ(EstimatedRenderServices::SizeFromPng(wrongChunk), (Vec2{0, 0}));
}

TEST(EstimatedRenderServicesTest, SpriteSizeGoesThroughTheContentFolder) {
    namespace fs = std::filesystem;
    // The content root is global, so it is put back below for the tests that follow.
    fs::path saved = Resources::ContentRoot();
    fs::path root =
        fs::temp_directory_path() /
        ("ds_ui_sprites_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(root / "UI");
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before SpriteSize looks for it.
    std::ofstream(root / "UI" / "badge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="36"></svg>)";
    Resources::SetContentRoot(root);
    EstimatedRenderServices services;
    EXPECT_EQ(services.SpriteSize("UI/badge"), (Vec2{48, 36}));
    EXPECT_EQ(services.SpriteSize("UI/missing"), (Vec2{0, 0}));
    EXPECT_EQ(services.SpriteSize("../etc/passwd"), (Vec2{0, 0}));
    Resources::SetContentRoot(saved);
    fs::remove_all(root);
}

TEST(EstimatedRenderServicesTest, TextWrapsGreedilyAtWordBoundaries) {
    // At font size 10 a character is 5.5 wide and a line 12 high.
    const struct {
        const char* text;
        // Zero means no wrapping; 33 fits 33 / 5.5 = 6 characters.
        float wrapWidth;
        Vec2 size;
    } cases[] = {
        {"", 100, {0, 0}},
        {"hello", 0, {27.5f, 12}},
        {"hello world", 0, {60.5f, 12}},
        {"hello world", 33, {27.5f, 24}},    // six characters a line
        {"a bb ccc dddd", 33, {22.0f, 36}},  // "a bb" / "ccc" / "dddd"
        {"abcdefghijklm", 33, {33.0f, 36}},  // a long word is cut: 6 + 6 + 1
        {"one\ntwo", 0, {16.5f, 24}},
        {"\xC3\xA9t\xC3\xA9", 0, {16.5f, 12}},  // characters, not bytes
    };
    EstimatedRenderServices services;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Vec2 got = services.MeasureText(c.text, "", 10, c.wrapWidth, false);
        EXPECT_NEAR(got.x, c.size.x, 0.01f);
        EXPECT_NEAR(got.y, c.size.y, 0.01f);
    }
}
