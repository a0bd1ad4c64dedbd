#include "render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Directions are angles in degrees measured clockwise on screen from "up"
// (y grows downwards): 0 up, 90 right, 180 down, 270 left.
Vec2 Direction(float degrees) {
    float r = degrees * PI / 180.0f;
    return {std::sin(r), -std::cos(r)};
}

float AngleOf(Vec2 d) {
    float a = std::atan2(d.x, -d.y) * 180.0f / PI;
    return a < 0.0f ? a + 360.0f : a;
}

// Where a ray from c inside (or on the edge of) the rectangle leaves it.
Vec2 ExitPoint(const CanvasRect& r, Vec2 c, Vec2 d) {
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.w - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.h - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f || t < 0.0f) t = 0.0f;
    return {c.x + d.x * t, c.y + d.y * t};
}

}  // namespace

FillShape::Span FillShape::Linear(FillMethod method, int origin, float amount) {
    float a = std::clamp(amount, 0.0f, 1.0f);
    Span s;
    if (method == FillMethod::Horizontal) {
        // Origin 0 is the left edge, 1 the right.
        if (origin == 1) {
            s.u0 = 1.0f - a;
        } else {
            s.u1 = a;
        }
    } else {
        // Origin 0 is the bottom edge, 1 the top.
        if (origin == 1) {
            s.v1 = a;
        } else {
            s.v0 = 1.0f - a;
        }
    }
    return s;
}

std::vector<Vec2> FillShape::RadialFan(const CanvasRect& rect, FillMethod method, int origin,
                                       float amount, bool clockwise) {
    float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return {};
    int o = ((origin % 4) + 4) % 4;
    float left = rect.x, top = rect.y, right = rect.x + rect.w, bottom = rect.y + rect.h;
    float midX = rect.x + rect.w * 0.5f, midY = rect.y + rect.h * 0.5f;

    Vec2 centre;
    float total = 0.0f;
    float start = 0.0f;  // where a clockwise sweep starts
    if (method == FillMethod::Radial90) {
        // Origins: bottom-left, top-left, top-right, bottom-right corner.
        const Vec2 corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        centre = corners[o];
        total = 90.0f;
        start = 90.0f * o;
    } else if (method == FillMethod::Radial180) {
        // Origins: bottom, left, top, right edge; the half turn faces inwards.
        const Vec2 mids[4] = {{midX, bottom}, {left, midY}, {midX, top}, {right, midY}};
        centre = mids[o];
        total = 180.0f;
        start = 270.0f + 90.0f * o;
    } else {
        // Origins: bottom, right, top, left.
        centre = {midX, midY};
        total = 360.0f;
        const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
        start = starts[o];
    }
    // A counter-clockwise sweep covers the same area from the other end.
    float from = clockwise ? start : start + total;
    float sweep = (clockwise ? 1.0f : -1.0f) * total * a;

    // Outline: the start ray, every rectangle corner the sweep passes, the end ray.
    struct Stop {
        float along;  // degrees into the sweep
        Vec2 point;
    };
    std::vector<Stop> stops;
    stops.push_back({0.0f, ExitPoint(rect, centre, Direction(from))});
    const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (Vec2 corner : corners) {
        Vec2 d = corner - centre;
        if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) continue;
        float along = AngleOf(d) - from;
        if (sweep < 0.0f) along = -along;
        along = std::fmod(along + 720.0f, 360.0f);
        if (along > 0.0f && along < std::fabs(sweep)) stops.push_back({along, corner});
    }
    std::sort(stops.begin() + 1, stops.end(),
              [](const Stop& x, const Stop& y) { return x.along < y.along; });
    stops.push_back({std::fabs(sweep), ExitPoint(rect, centre, Direction(from + sweep))});

    std::vector<Vec2> fan;
    fan.reserve(stops.size() + 1);
    fan.push_back(centre);
    for (const Stop& s : stops) fan.push_back(s.point);
    return fan;
}

}  // namespace engine
