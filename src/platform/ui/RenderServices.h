// RenderServices: what the UI layer needs to know about pictures and text
// without drawing them — a sprite's size and its transparency at a point (for
// taps that ignore transparent pixels) and the size of a laid-out text. The
// SDL backend provides the real answers; without it a simple estimate is used
// (sizes from the file header, every pixel opaque, a fixed-width font).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Math.h"

namespace engine {

class RenderServices {
public:
    virtual ~RenderServices() = default;

    // Natural size in pixels of the sprite at a resource path; {0,0} if unknown.
    virtual Vec2 SpriteSize(std::string_view spritePath) = 0;
    // Alpha (0..1) at normalised coordinates u, v (0,0 top-left) of the sprite;
    // 1 when unknown.
    virtual float SpriteAlphaAt(std::string_view spritePath, float u, float v) = 0;
    // Size of text laid out at fontSize, wrapped at wrapWidth (<= 0: no wrap),
    // in the bold face when asked (it is wider).
    virtual Vec2 MeasureText(std::string_view text, std::string_view font, int fontSize,
                             float wrapWidth, bool bold) = 0;

    // The sprite's pixels, straight RGBA rows from the top, rasterised near
    // width x height (the size it gives may differ). False when the picture
    // cannot be read here (the estimate never can).
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    virtual bool ReadSpritePixels(std::string_view /*spritePath*/, int /*width*/, int /*height*/,
                                  Pixels& /*out*/) {
        return false;
    }

    // The services in use; the estimate when none was installed.
    static RenderServices& Current();
    static void Install(std::shared_ptr<RenderServices> services);
};

}  // namespace engine
