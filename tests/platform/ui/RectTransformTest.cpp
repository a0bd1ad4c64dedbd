/*
 * Checks how anchors, pivot, offsets and parent transforms turn into a rect on the canvas, and how
 * moves made on the transform flow back into the anchored position. Tests set values on a rect and
 * read its bounds at once, with no frame or layout pass between. Anchors, offsets and world
 * positions have y pointing up, while canvas bounds have y pointing down from the top, so expected
 * values are flipped against a canvas of 1080 x 1920.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"

using namespace engine;
using uitest::UiTest;

namespace {

// One row of the placement table: the inputs given to a fresh rect under the canvas, and the
// bounds they must produce.
struct LayoutCase {
    const char* what;
    // Anchors and pivot are fractions, with (0, 0) at the bottom-left. Where the two anchors
    // differ on an axis, sizeDelta is added to the span between them, so -40 on a full stretch
    // gives 1080 - 40 = 1040.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    CanvasRect expected;  // canvas points, y down
};

void ExpectRect(const CanvasRect& got, const CanvasRect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

}  // namespace

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndStretchPlaceTheRectInTheCanvas) {
    // In the bottom-right case the pivot lands at x = 1080 - 10 = 1070 and 10 above the bottom, at
    // y = 1910. The pivot is the rect's own bottom-right corner, so left is 1070 - 50 = 1020 and
    // top is 1910 - 60 = 1850.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"top-left corner, inset", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 30, 100, 50}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 60}, {1020, 1850, 50, 60}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {20, 20, 1040, 1880}},
        {"bar along the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 200},
         {0, 1710, 1080, 200}},
        {"pivot at its own corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {40, 40},
         {640, 820, 40, 40}},
        {"top half, stretched across",
         {0, 0.5f},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0, 1080, 960}},
    };
    RectTransform* canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = RectTransform::Create("r", canvas->gameObject());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->CanvasBounds(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildFollowsParentScaleRotationAndResize) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {400, 400});
    RectTransform* child = RectTransform::Create("Child", panel->gameObject());
    child->SetAnchors({0, 1}, {0, 1});
    child->SetPivot({0, 1});
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({10, -10});
    // The panel's corner is at 540 - 200 = 340 and 960 - 200 = 760; the child sits 10 further in
    // on both axes.
    ExpectRect(child->CanvasBounds(), {350, 770, 100, 50});

    // Growing the parent keeps the child pinned to the parent's top-left.
    panel->SetSizeDelta({600, 400});
    ExpectRect(child->CanvasBounds(), {250, 770, 100, 50});
    EXPECT_EQ(child->anchoredPosition(), (Vec2{10, -10}));

    // The panel shrinks about its centre to 300 x 200, so its corner moves to (390, 860). The
    // child's inset of 10 is halved as well, which gives (395, 865).
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(child->CanvasBounds(), {395, 865, 50, 25});

    // Without this reset the turned box would also be halved, to 25 x 50.
    panel->transform().SetLocalScale(Vec3::One());
    panel->transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn counter-clockwise: the child's box turns on its side.
    CanvasRect turned = child->CanvasBounds();
    EXPECT_NEAR(turned.w, 50, 0.01f);
    EXPECT_NEAR(turned.h, 100, 0.01f);
}

TEST_F(RectTransformTest, MovesThroughTheTransformAreKeptInAnchoredPosition) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Badge", canvas, {0, 0}, {100, 100});
    Vec3 world = rt->transform().position();
    EXPECT_EQ(world, (Vec3{540, 960, 0}));

    // A world-space move (a tween on the Transform) ...
    rt->transform().SetPosition({world.x + 120, world.y - 40, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{120, -40}));
    // ... survives the layout pass that rewrites positions from the anchors.
    rt->SyncChain();
    EXPECT_EQ(rt->transform().position(), (Vec3{660, 920, 0}));

    // World y is 960 + 300, since both axes point up; x returns to the centre because the earlier
    // move is overwritten.
    rt->SetAnchoredPosition({0, 300});
    EXPECT_EQ(rt->transform().position(), (Vec3{540, 1260, 0}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = RectTransform::Create("Bar", canvas->gameObject());
    rt->Stretch();
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
    // The anchors span the full 1080, so the delta has to be 500 - 1080 = -580.
    EXPECT_NEAR(rt->sizeDelta().x, -580, 0.01f);
    EXPECT_NEAR(rt->rect().width, 500, 0.01f);

    rt->Stretch();
    rt->SetOffsetMin({30, 40});
    rt->SetOffsetMax({-10, -20});
    // Left is 30 and top is 20; the size is what the offsets leave, 1080 - 30 - 10 = 1040 by 1920
    // - 40 - 20 = 1860.
    ExpectRect(rt->CanvasBounds(), {30, 20, 1040, 1860});
    EXPECT_EQ(rt->offsetMin(), (Vec2{30, 40}));
    EXPECT_EQ(rt->offsetMax(), (Vec2{-10, -20}));
}

TEST_F(RectTransformTest, RectWithoutCanvasOrWithZeroScaleStaysFinite) {
    // Under a plain object the parent rect is a point; nothing divides by it.
    GameObject* plain = GameObject::Create("Plain");
    RectTransform* rt = RectTransform::Create("Loose", plain);
    rt->SetAnchors({0, 0}, {1, 1});
    // The stretched anchors span nothing here, so the size is the default delta alone.
    EXPECT_EQ(rt->rect().size(), (Vec2{100, 100}));
    // Going from canvas to local space has to undo the scale, and zero has no inverse; the result
    // must still be finite.
    rt->transform().SetLocalScale({0, 0, 1});
    Vec2 local = rt->CanvasPointToLocal({10, 10});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_FALSE(rt->ContainsCanvasPoint({5000, 5000}));
}
