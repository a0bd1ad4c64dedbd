#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/FillShape.h"

using namespace engine;

namespace {

// Area of the fan (centre first), by the shoelace formula.
float FanArea(const std::vector<Vec2>& fan) {
    float twice = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::fabs(twice) / 2;
}

bool Contains(const std::vector<Vec2>& fan, Vec2 p) {
    for (Vec2 q : fan) {
        if (std::fabs(q.x - p.x) < 1e-3f && std::fabs(q.y - p.y) < 1e-3f) return true;
    }
    return false;
}

}  // namespace

TEST(FillShapeTest, LinearFillsKeepThePartNearTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float u0, v0, u1, v1;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 0, 0, 0.25f, 1},  // from the left
        {FillMethod::Horizontal, 1, 0.25f, 0.75f, 0, 1, 1},  // from the right
        {FillMethod::Vertical, 0, 0.25f, 0, 0.75f, 1, 1},    // from the bottom
        {FillMethod::Vertical, 1, 0.25f, 0, 0, 1, 0.25f},    // from the top
        {FillMethod::Horizontal, 0, 1.5f, 0, 0, 1, 1},       // clamped
        {FillMethod::Horizontal, 0, -1.0f, 0, 0, 0, 1},      // nothing
    };
    for (const Case& c : cases) {
        FillShape::Span s = FillShape::Linear(c.method, c.origin, c.amount);
        EXPECT_FLOAT_EQ(s.u0, c.u0);
        EXPECT_FLOAT_EQ(s.v0, c.v0);
        EXPECT_FLOAT_EQ(s.u1, c.u1);
        EXPECT_FLOAT_EQ(s.v1, c.v1);
    }
}

TEST(FillShapeTest, RadialFansCoverTheirShareOfTheRectangle) {
    const CanvasRect rect{100, 200, 40, 20};  // not square: corners sit off the diagonals
    const float area = rect.w * rect.h;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float share;
    };
    // Full and half fills cut the rectangle along its symmetry lines, so
    // their share is exact whatever its proportions.
    const Case cases[] = {
        {FillMethod::Radial360, 0, 1.0f, true, 1.0f},  {FillMethod::Radial360, 2, 0.5f, true, 0.5f},
        {FillMethod::Radial360, 1, 0.5f, false, 0.5f}, {FillMethod::Radial180, 0, 1.0f, true, 1.0f},
        {FillMethod::Radial180, 3, 1.0f, false, 1.0f}, {FillMethod::Radial90, 0, 1.0f, true, 1.0f},
        {FillMethod::Radial90, 2, 1.0f, false, 1.0f},  {FillMethod::Radial360, 0, 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        auto fan = FillShape::RadialFan(rect, c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(FanArea(fan), area * c.share, 0.01f * area)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }

    // A quarter turn from the top, clockwise, is the top-right quarter
    // (corner included); counter-clockwise it is the top-left one.
    auto cw = FillShape::RadialFan(rect, FillMethod::Radial360, 2, 0.25f, true);
    EXPECT_NEAR(FanArea(cw), area / 4, 0.01f * area);
    EXPECT_TRUE(Contains(cw, {120, 200}));  // top middle
    EXPECT_TRUE(Contains(cw, {140, 200}));  // top-right corner
    EXPECT_TRUE(Contains(cw, {140, 210}));  // right middle
    EXPECT_FALSE(Contains(cw, {100, 200}));
    auto ccw = FillShape::RadialFan(rect, FillMethod::Radial360, 2, 0.25f, false);
    EXPECT_TRUE(Contains(ccw, {100, 200}));
    EXPECT_FALSE(Contains(ccw, {140, 200}));

    // Half a Radial 90 from the bottom-left corner sweeps from "up" to 45
    // degrees: that ray meets the top edge at (120, 200), leaving a 20 x 20
    // right triangle.
    auto quarter = FillShape::RadialFan(rect, FillMethod::Radial90, 0, 0.5f, true);
    EXPECT_TRUE(Contains(quarter, {120, 200}));
    EXPECT_NEAR(FanArea(quarter), 0.5f * 20 * 20, 0.01f * area);
}
