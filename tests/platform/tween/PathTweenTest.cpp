/*
 * Tests movement along a smooth curve, first as plain geometry and then as a tween. The path tests
 * ask a CatmullRomPath for points by curve parameter and by share of its length, with no engine
 * running. The tween tests start DOPath or DOLocalPath on a transform, step the fixture's engine
 * and read back the position, or look at the path the tween built from its start and waypoints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "TweenFixture.h"
#include "tween/CatmullRomPath.h"
#include "tween/PathTween.h"
#include "tween/Tweens.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

class PathTweenTest : public TweenFixture {
protected:
    // The base fixture has booted the engine by the time this object is made. It must stay
    // declared before the transform reference, which is initialised from it.
    GameObject* go = GameObject::Create("sticker");
    Transform& t = go->transform();
};

float Distance(Vec3 a, Vec3 b) {
    return (a - b).Magnitude();
}

}  // namespace

TEST(CatmullRomPathTest, TheCurveParameterHitsEachPointAndTheEnds) {
    const std::vector<Vec3> points = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}};
    CatmullRomPath path(points);
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Five points make four equal spans, so the points lie at 0, 0.25, 0.5, 0.75 and 1.
        float t = static_cast<float>(k) / static_cast<float>(points.size() - 1);
        EXPECT_LT(Distance(path.PointAt(t), points[k]), 1e-5f) << "point " << k;
    }
    EXPECT_EQ(path.PointAtDistance(0.0f), points.front());
    EXPECT_EQ(path.PointAtDistance(1.0f), points.back());
    // The argument is a share of the length, not units: 1 is already the end, and anything beyond
    // it stays there.
    EXPECT_EQ(path.PointAtDistance(7.0f), points.back());
    // A curve through the points cannot be shorter than the four straight lines of about 2.83
    // between them. The small margin allows for a length that is summed up in floats.
    EXPECT_GT(path.length(), 4.0f * Distance(points[0], points[1]) - 1e-3f);
}

TEST(CatmullRomPathTest, DegeneratePathsDoNotBreak) {
    EXPECT_EQ(CatmullRomPath().PointAtDistance(0.5f), Vec3{});
    EXPECT_EQ(CatmullRomPath({{1, 2, 3}}).PointAt(0.5f), (Vec3{1, 2, 3}));
    CatmullRomPath still({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    // With no length there is nothing to take a share of, yet the calls below, even with NaN, must
    // give the common point.
    EXPECT_EQ(still.length(), 0.0f);
    EXPECT_EQ(still.PointAtDistance(0.5f), (Vec3{1, 1, 0}));
    EXPECT_EQ(still.PointAtDistance(std::numeric_limits<float>::quiet_NaN()), (Vec3{1, 1, 0}));
}

TEST_F(PathTweenTest, PathPassesThroughItsWaypointsAndEndsAtTheLast) {
    // At 60 frames a second a step could cover some 0.2 units and jump past a waypoint. Steps of 1
    // ms are fine enough for the 0.01 limit below.
    engine.time().targetFrameRate = 1000;
    const std::vector<Vec3> waypoints = {{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    DOPath(t, waypoints, 1.0f).SetEase(Ease::InOutSine);
    std::vector<float> nearest(waypoints.size(), std::numeric_limits<float>::max());
    // 1100 frames are 1.1 s, enough for the 1 s tween to end.
    for (int frame = 0; frame < 1100; ++frame) {
        engine.StepFrames(1);
        for (std::size_t k = 0; k < waypoints.size(); ++k) {
            nearest[k] = std::min(nearest[k], Distance(t.position(), waypoints[k]));
        }
    }
    for (std::size_t k = 0; k < waypoints.size(); ++k)
        EXPECT_LT(nearest[k], 0.01f) << "waypoint " << k;
    EXPECT_EQ(t.position(), waypoints.back());
}

TEST_F(PathTweenTest, SpeedIsConstantAlongTheLength) {
    // 0 → 1 → 4 along x: by the curve parameter the first half of the time
    // would only reach x = 1; at constant speed it is half of the length.
    DOPath(t, {{1, 0, 0}, {4, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    RunUntil(0.25);
    // The whole length is 4, so each quarter of the time adds 1.
    EXPECT_NEAR(t.position().x, 1.0f, 0.05f);
    RunUntil(0.5);
    EXPECT_NEAR(t.position().x, 2.0f, 0.05f);
    RunUntil(0.75);
    EXPECT_NEAR(t.position().x, 3.0f, 0.05f);
}

TEST_F(PathTweenTest, StartJoinsThePathUnlessItIsTheFirstWaypoint) {
    t.SetPosition({1, 1, 0});
    auto& joined = dynamic_cast<PathTween&>(DOPath(t, {{3, 1, 0}, {5, 1, 0}}, 0.5f));
    GameObject* other = GameObject::Create("other");
    other->transform().SetPosition({3, 1, 0});
    auto& onFirst =
        dynamic_cast<PathTween&>(DOPath(other->transform(), {{3, 1, 0}, {5, 1, 0}}, 0.5f));
    // One frame starts both tweens before their paths are read. The first gains its start (1, 1,
    // 0) as an extra point; the second already stands on its first waypoint, and a repeated point
    // would add a span of no length.
    engine.StepFrames(1);
    EXPECT_EQ(joined.path().points().size(), 3u);
    EXPECT_EQ(joined.path().points().front(), (Vec3{1, 1, 0}));
    EXPECT_EQ(onFirst.path().points().size(), 2u);
}

TEST_F(PathTweenTest, LocalPathAndEmptyPaths) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    GameObject* child = GameObject::Create("child", parent);
    DOLocalPath(child->transform(), {{0, 5, 0}, {0, 10, 0}}, 0.5f);
    t.SetPosition({7, 7, 0});
    int completed = 0;
    DOPath(t, {}, 0.5f).OnComplete([&completed] { ++completed; });
    RunUntil(0.6);
    EXPECT_EQ(child->transform().localPosition(), (Vec3{0, 10, 0}));
    // The parent's 10 on x is added to the local end point.
    EXPECT_EQ(child->transform().position(), (Vec3{10, 10, 0}));
    EXPECT_EQ(t.position(), (Vec3{7, 7, 0}));  // nowhere to go: stays
    // An empty path still runs its time and reports its end, so code waiting for the callback is
    // not left hanging.
    EXPECT_EQ(completed, 1);
}
