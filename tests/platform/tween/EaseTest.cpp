/*
 * Checks Evaluate in two ways. A table pins single points of the easing curves, among them values
 * below 0 and above 1, and a loop over the Ease values holds each one to the same ends and the
 * same treatment of input outside 0 to 1. No engine or frame loop is needed, as Evaluate is called
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The bounce rows follow from one another:
    // InBounce is 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Relies on InOutBounce being the last value and on the values running from 0 without gaps. A
    // curve added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << "ease " << i;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << "ease " << i;
        EXPECT_EQ(Evaluate(ease, -2.0f), Evaluate(ease, 0.0f)) << "ease " << i;
        EXPECT_EQ(Evaluate(ease, 3.0f), Evaluate(ease, 1.0f)) << "ease " << i;
        // NaN equals nothing, itself included, so this also fails if NaN comes through as the
        // result.
        EXPECT_EQ(Evaluate(ease, nan), Evaluate(ease, 0.0f)) << "ease " << i;
    }
}
