// EstimatedRenderServices: the answers used when no render backend is
// installed (headless runs, tests): sprite sizes read from the SVG's
// width/height (or viewBox) or the PNG header, every pixel opaque, and a
// fixed-width font (0.55 x fontSize per character, greedy word wrap).
#pragma once

#include <map>
#include <string>

#include "ui/RenderServices.h"

namespace engine {

class EstimatedRenderServices : public RenderServices {
public:
    static constexpr float GLYPH_WIDTH = 0.55f;  // x fontSize
    static constexpr float BOLD_GLYPH_WIDTH = 0.6f;
    static constexpr float LINE_HEIGHT = 1.2f;  // x fontSize

    Vec2 SpriteSize(std::string_view spritePath) override;
    float SpriteAlphaAt(std::string_view, float, float) override { return 1.0f; }
    Vec2 MeasureText(std::string_view text, std::string_view font, int fontSize, float wrapWidth,
                     bool bold) override;

    // Size from the bytes of an SVG or PNG file; {0,0} when not readable.
    static Vec2 SizeFromSvg(std::string_view svg);
    static Vec2 SizeFromPng(std::string_view bytes);

private:
    std::map<std::string, Vec2, std::less<>> sizes_;  // misses cached too
};

}  // namespace engine
