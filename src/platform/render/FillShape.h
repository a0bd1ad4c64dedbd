// FillShape: which part of an image's rectangle a filled image shows. Linear
// fills are a sub-rectangle (in fractions of the rectangle); radial fills are
// a fan of points around a centre, exact along the rectangle's edges. Pure
// geometry in canvas units, shared by the painter and its tests.
#pragma once

#include <vector>

#include "runtime/Math.h"
#include "ui/DisplayList.h"

namespace engine {

class FillShape {
public:
    // Horizontal and Vertical fills: the shown part as fractions u0..u1,
    // v0..v1 of the rectangle (0,0 top-left). Empty (u0 == u1) when amount <= 0.
    struct Span {
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    };
    static Span Linear(FillMethod method, int origin, float amount);

    // Radial fills: the fan centre first, then the outline points in sweep
    // order; triangles (centre, p[i], p[i+1]) cover the shown part. Empty
    // when nothing shows.
    static std::vector<Vec2> RadialFan(const CanvasRect& rect, FillMethod method, int origin,
                                       float amount, bool clockwise);
};

}  // namespace engine
