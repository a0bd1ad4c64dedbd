/*
 * Tests the punch tweens, which swing a scale or position away from its start in ever longer
 * segments and bring it back. Tests step the fixture's engine to chosen frames and compare with
 * values worked out by hand; the segment count is read from a PunchTween that is never played. The
 * start has to be met exactly at the end, or repeated punches would drift.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"
#include "tween/PunchTween.h"
#include "tween/Tweens.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

class PunchTweenTest : public TweenFixture {
protected:
    GameObject* go = GameObject::Create("button");
    Transform& t = go->transform();
};

}  // namespace

TEST_F(PunchTweenTest, ScalePunchSwingsAndSettlesExactlyOnItsStart) {
    // punch 0.2, 0.3 s, vibrato 10, elasticity 1, from scale 1: three segments
    // of 0.05, 0.1 and 0.15 s ending at 1.2, 0.8667 and 1.0.
    struct Sample {
        int frame;  // at 60 frames a second
        float scale;
    };
    // The second target is the first swing turned round and weakened to two thirds: 1 - 0.2 * 2/3
    // = 0.8667.
    const Sample samples[] = {{3, 1.2f}, {9, 0.86667f}, {18, 1.0f}};
    DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1.0f)
        .SetEase(Ease::InBack);  // the ease is not used
    int frame = 0;
    for (const auto& s : samples) {
        // The frames in the table count from the start, so only the difference is stepped.
        engine.StepFrames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(t.localScale().x, s.scale, 1e-3f) << "frame " << s.frame;
        EXPECT_EQ(t.localScale().x, t.localScale().z);
    }
    EXPECT_EQ(t.localScale(), Vec3::One());
}

TEST_F(PunchTweenTest, EachSegmentIsAnOutQuadTowardsItsTarget) {
    engine.time().targetFrameRate = 400;  // a frame every 0.0025 s
    // Vibrato and elasticity are left out, and the expected values rely on their defaults giving
    // the same segments as 10 and 1.
    DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.3f);
    engine.StepFrames(10);  // 0.025 s: halfway through the first 0.05 s segment
    EXPECT_NEAR(t.localScale().x, 1.0f + 0.2f * 0.75f, 1e-4f);
    engine.StepFrames(40);  // 0.125 s: 0.075 s into the second, a 0.1 s swing from 1.2 to 0.8667
    // 0.075 of 0.1 s is 0.75, which OutQuad turns into 1 - 0.25 * 0.25 = 0.9375, so the scale is
    // about 0.8875.
    EXPECT_NEAR(t.localScale().x, 1.2f + (0.86667f - 1.2f) * 0.9375f, 1e-4f);
}

TEST_F(PunchTweenTest, SegmentCountUsesSinglePrecisionAndElasticityIsClamped) {
    struct Case {
        float duration;
        int vibrato;
        int segments;
    };
    // The count is vibrato times duration, cut to a whole number and never below 2. 0.7f lies just
    // under 0.7: in float the product rounds to 7, while in double it would stay below 7 and be
    // cut to 6.
    const Case cases[] = {{0.7f, 10, 7}, {0.3f, 10, 3}, {0.1f, 10, 2},
                          {1.0f, 0, 2},  {0.5f, -4, 2}, {0.0f, 10, 2}};
    for (const auto& c : cases) {
        PunchTween punch(nullptr, nullptr, nullptr, {1.0f, 0.0f, 0.0f}, c.duration, c.vibrato);
        EXPECT_EQ(punch.segmentCount(), c.segments) << c.duration << " s, vibrato " << c.vibrato;
    }

    // Elasticity 0: no backswing past the start; above 1 acts as 1.
    GameObject* stiff = GameObject::Create("stiff");
    GameObject* wild = GameObject::Create("wild");
    DOPunchScale(stiff->transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 0.0f);
    DOPunchScale(wild->transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 5.0f);
    // Nine frames are 0.15 s, the end of the second segment, where the backswing is at its widest.
    engine.StepFrames(9);
    EXPECT_NEAR(stiff->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(wild->transform().localScale().x, 0.86667f, 1e-3f);
}

TEST_F(PunchTweenTest, PositionPunchReturnsToWhereItStartedWhenTheDelayEnded) {
    t.SetLocalPosition({3.0f, -2.0f, 0.0f});
    DOPunchPosition(t, {0.0f, 40.0f, 0.0f}, 0.7f, 12, 0.5f).SetDelay(0.2f);
    RunUntil(0.1);
    // Moved during the delay, so the punch must swing around (5, 1, 0) and come back there, not to
    // the position it had when it was made. It runs from 0.2 to 0.9 s.
    t.SetLocalPosition({5.0f, 1.0f, 0.0f});
    RunUntil(0.5);
    EXPECT_GT(t.localPosition().y, 1.0f);
    RunUntil(1.0);
    EXPECT_EQ(t.localPosition(), (Vec3{5.0f, 1.0f, 0.0f}));
}
