// PNG files of captures: what is written reads back pixel for pixel, opaque
// pictures as RGB and translucent ones with their alpha, and a failed write
// leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/ScopedTempDir.h"
#include "render/PngFile.h"

namespace {

engine::PixelImage Pattern(int width, int height, bool translucent) {
    engine::PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Flat runs and a gradient, as the art has both.
            p[0] = static_cast<std::uint8_t>(x < width / 2 ? 250 : x * 7);
            p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 40 : 200);
            p[3] = translucent ? static_cast<std::uint8_t>((x * y) % 256) : 255;
        }
    }
    return image;
}

TEST(PngFileTest, WhatIsWrittenReadsBackPixelForPixel) {
    ScopedTempDir dir;
    for (bool translucent : {false, true}) {
        engine::PixelImage image = Pattern(67, 41, translucent);
        std::filesystem::path file = dir / (translucent ? "alpha.png" : "opaque.png");
        std::string error;
        ASSERT_TRUE(engine::PngFile::Write(image, file, &error)) << error;
        auto back = engine::PngFile::Read(file);
        ASSERT_TRUE(back) << translucent;
        ASSERT_EQ(back->width, image.width);
        ASSERT_EQ(back->height, image.height);
        EXPECT_EQ(back->rgba, image.rgba) << (translucent ? "translucent" : "opaque");
    }
    // The opaque one carries no alpha: a quarter fewer bytes to pack.
    std::error_code ec;
    EXPECT_LT(std::filesystem::file_size(dir / "opaque.png", ec),
              std::filesystem::file_size(dir / "alpha.png", ec));
}

TEST(PngFileTest, AnEmptyOrMismatchedPictureIsRefusedAndWritesNothing) {
    ScopedTempDir dir;
    engine::PixelImage bad = Pattern(4, 4, false);
    bad.rgba.pop_back();
    for (const engine::PixelImage& image : {engine::PixelImage{}, bad}) {
        std::string error;
        EXPECT_FALSE(engine::PngFile::Write(image, dir / "x.png", &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

}  // namespace
