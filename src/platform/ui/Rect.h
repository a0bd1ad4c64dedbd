// Rect: an axis-aligned rectangle in a RectTransform's local space (y up,
// origin at the pivot), as rect() and the layout code use it.
#pragma once

#include "runtime/Math.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

struct Rect {
    float x = 0.0f;  // left edge
    float y = 0.0f;  // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    // Edges included, so a tap on the border of a button still counts.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
