// RenderFixture: a temporary content folder with a few flat SVG sprites, an
// off-screen backend, and helpers to build display lists and read the drawn
// pixels back at canvas points.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/TempContent.h"
#include "render/SdlRenderBackend.h"
#include "ui/DisplayList.h"

namespace testsupport {

inline const engine::Color CLEAR{0.2f, 0.4f, 0.6f, 1.0f};  // (51, 102, 153)
inline const engine::Rgba8 CLEAR8{51, 102, 153, 255};
inline const engine::Rgba8 RED8{255, 0, 0, 255};
inline const engine::Rgba8 GREEN8{0, 255, 0, 255};
inline const engine::Rgba8 BLUE8{0, 0, 255, 255};

inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string Show(engine::Rgba8 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class RenderFixture : public ::testing::Test {
protected:
    // The 1080 x 1920 canvas in a 600 x 960 picture: half scale, with 30
    // pixel bars left and right.
    static constexpr int W = 600;
    static constexpr int H = 960;
    static constexpr float SCALE = 0.5f;
    static constexpr float BAR = 30.0f;

    RenderFixture() {
        UseHeadlessSdl();
        content.Write("UI/blue.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                      R"(<rect width="100" height="100" fill="#0000ff"/></svg>)");
        // Left half red, right half green; the top quarter is transparent.
        content.Write("UI/halves.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                      R"(<rect y="25" width="100" height="75" fill="#ff0000"/>)"
                      R"(<rect x="100" y="25" width="100" height="75" fill="#00ff00"/></svg>)");
    }

    static engine::DisplayList List() {
        engine::DisplayList list;
        list.clearColor = CLEAR;
        return list;
    }
    static engine::DrawCommand Solid(float x, float y, float w, float h, engine::Color color) {
        engine::DrawCommand c;
        c.kind = engine::DrawCommand::Kind::SolidRect;
        c.rect = {x, y, w, h};
        c.pivot = {x + w / 2, y + h / 2};
        c.color = color;
        return c;
    }
    static engine::DrawCommand Sprite(const std::string& path, float x, float y, float w, float h) {
        engine::DrawCommand c = Solid(x, y, w, h, {1, 1, 1, 1});
        c.kind = engine::DrawCommand::Kind::Sprite;
        c.sprite = path;
        return c;
    }

    engine::PixelImage Render(const engine::DisplayList& list) {
        auto image = backend.RenderToPixels(list, W, H);
        EXPECT_TRUE(image);
        return image ? *image : engine::PixelImage{};
    }
    // The pixel that shows canvas point (x, y).
    static engine::Rgba8 At(const engine::PixelImage& image, float x, float y) {
        return image.At(static_cast<int>(BAR + x * SCALE), static_cast<int>(y * SCALE));
    }

    TempContent content;
    engine::SdlRenderBackend backend;
};

}  // namespace testsupport
