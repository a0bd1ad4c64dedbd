// SvgSize: the natural size of an SVG picture, read from its root element's
// width and height (or its viewBox where those are missing or relative), in
// pixels at 96 DPI as the rasteriser counts them. No rasterising involved.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/Math.h"

namespace engine {

class SvgSize {
public:
    // Nullopt when the text has no <svg> element or no usable size.
    static std::optional<Vec2> Parse(std::string_view svgText);
};

}  // namespace engine
