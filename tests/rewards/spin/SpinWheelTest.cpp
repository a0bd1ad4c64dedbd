// The daily wheel's draw and motion.
#include <gtest/gtest.h>

#include <cmath>

#include "rewards/spin/SpinWheel.h"
#include "runtime/Random.h"

namespace {

// Spins to the end; returns the frames it took.
int SpinToStop(SpinWheel& wheel) {
    // Begin has to accept the start, so callers draw a result first and pass a wheel that is at
    // rest.
    EXPECT_TRUE(wheel.Begin());
    // The bound turns a wheel that never stops into a -1 for the caller instead of a test that
    // hangs.
    for (int frame = 1; frame < 100000; ++frame) {
        if (wheel.Step()) return frame;
    }
    return -1;
}

TEST(SpinWheelTest, EverySegmentIsDrawnOneTimeInSix) {
    SpinWheel wheel;
    engine::RandomGenerator gen(3);
    // Segments are numbered from 1 to 6, so the array has seven places and place 0 goes unread.
    int counts[7] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[wheel.DrawResult(gen.Value())];
    for (int s = 1; s <= 6; ++s) EXPECT_NEAR(counts[s] / double(draws), 1.0 / 6.0, 0.01) << s;
}

TEST(SpinWheelTest, ExtraWeightsFoldBackOntoTheSegments) {
    SpinWheel wheel;
    // Eight equal weights give each entry one eighth of the range. 6.5/8 falls into the seventh
    // entry, which folds back to segment 1, and 7.5/8 into the eighth, which folds to 2. A draw of
    // exactly 1.0 belongs to the last entry and so gives 2 as well.
    wheel.percentRewards = {10, 10, 10, 10, 10, 10, 10, 10};
    struct Case {
        float u;
        int segment;
    };
    for (Case c :
         {Case{6.5f / 8.0f, 1}, Case{7.5f / 8.0f, 2}, Case{0.5f / 8.0f, 1}, Case{1.0f, 2}}) {
        EXPECT_EQ(wheel.DrawResult(c.u), c.segment) << c.u;
        EXPECT_FLOAT_EQ(wheel.angleStop, 60.0f * c.segment);
    }
}

TEST(SpinWheelTest, TheWheelStopsOnTheDrawnSegment) {
    for (int segment = 1; segment <= 6; ++segment) {
        SpinWheel wheel;
        // A start away from 0 shows that the stop depends on the drawn segment and not on where
        // the wheel stood.
        wheel.SetAngle(137.0f);  // the last spin's resting angle
        // Aims at the middle of the segment's share, away from rounding at its edges: segment 3
        // uses 2.5/6.
        wheel.DrawResult((segment - 0.5f) / 6.0f);
        ASSERT_EQ(wheel.rewardId, segment);
        EXPECT_GT(SpinToStop(wheel), 0);
        // Segment 6 stops at 360, that is at 0.
        EXPECT_NEAR(wheel.angle(), std::fmod(60.0f * segment, 360.0f), 0.01f) << segment;
        EXPECT_FALSE(wheel.rotate);
    }
}

TEST(SpinWheelTest, ASecondStartDuringASpinFails) {
    SpinWheel wheel;
    wheel.DrawResult(0.1f);
    EXPECT_TRUE(wheel.Begin());
    wheel.Step();
    EXPECT_FALSE(wheel.Begin());
}

TEST(SpinWheelTest, RewardsBySegment) {
    EXPECT_EQ(SpinWheel::CoinsOf(1), 0);
    EXPECT_EQ(SpinWheel::CoinsOf(4), 120);
    EXPECT_EQ(SpinWheel::CoinsOf(6), 50);
    // Segment 0 does not exist on the wheel and gets the same 50 coins as segment 6.
    EXPECT_EQ(SpinWheel::CoinsOf(0), 50);
    EXPECT_STREQ(SpinWheel::RewardName(1), "ticket_x1");
    EXPECT_STREQ(SpinWheel::RewardName(3), "coin_x25");
}

}  // namespace
