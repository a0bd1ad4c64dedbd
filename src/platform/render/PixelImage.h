// PixelImage: a picture in memory, 8-bit RGBA rows from the top, as the
// off-screen renderer hands back for photo captures and tests.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Rgba8 x, Rgba8 y) = default;
};

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
