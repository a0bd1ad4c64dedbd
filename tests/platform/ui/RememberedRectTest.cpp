// Rects are remembered between asks; each change a rect depends on, made
// after it was read, must show in the next read.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTest;

namespace {

class RememberedRectTest : public UiTest {
protected:
    RememberedRectTest() {
        canvas = MakeCanvas();
        panel = MakeRect("Panel", canvas, {0, 0}, {400, 300});
        // Stretched inside the panel with a 10-unit inset all round.
        inner = RectTransform::Create("Inner", panel->gameObject());
        inner->Stretch();
        inner->SetOffsetMin({10, 10});
        inner->SetOffsetMax({-10, -10});
    }
    Vec2 InnerSize() { return inner->rect().size(); }

    RectTransform* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* inner = nullptr;
};

}  // namespace

TEST_F(RememberedRectTest, ParentChangesReachAStretchedChild) {
    EXPECT_EQ(InnerSize(), (Vec2{380, 280}));

    panel->SetSizeDelta({500, 300});
    EXPECT_EQ(InnerSize(), (Vec2{480, 280}));
    panel->SetSizeWithCurrentAnchors(RectAxis::Vertical, 100);
    EXPECT_EQ(InnerSize(), (Vec2{480, 80}));

    // Moved under another parent, then given a Canvas of its own.
    RectTransform* wide = MakeRect("Wide", canvas, {0, 0}, {1000, 50});
    ASSERT_TRUE(inner->gameObject()->SetParent(wide->gameObject()));
    EXPECT_EQ(InnerSize(), (Vec2{980, 30}));
    ASSERT_TRUE(inner->gameObject()->SetParent(panel->gameObject()));
    EXPECT_EQ(InnerSize(), (Vec2{480, 80}));

    // The panel as a canvas root covers the canvas space; once its Canvas
    // is being destroyed it is a plain rect again.
    ASSERT_TRUE(panel->gameObject()->SetParent(nullptr));
    EXPECT_EQ(InnerSize(), (Vec2{480, 80}));
    auto* own = panel->gameObject()->AddComponent<Canvas>();
    Vec2 canvasSize = screen().canvasSize();
    EXPECT_EQ(InnerSize(), (Vec2{canvasSize.x - 20, canvasSize.y - 20}));
    engine.Destroy(own);
    EXPECT_EQ(InnerSize(), (Vec2{480, 80}));
}

TEST_F(RememberedRectTest, TheCanvasSpaceReachesEveryRect) {
    inner->gameObject()->SetParent(canvas->gameObject());
    inner->Stretch();
    screen().SetScaleMode(CanvasScaleMode::MatchWidthOrHeight, 0.0f);
    screen().SetScreenSize(1080, 1920);
    EXPECT_EQ(InnerSize(), (Vec2{1080, 1920}));
    // A wider window, matched on width: the canvas grows in height only.
    screen().SetScreenSize(1080, 2400);
    EXPECT_EQ(InnerSize(), (Vec2{1080, 2400}));
}

TEST_F(RememberedRectTest, AGroupReplacesItsChildrenAfterAResize) {
    auto* list = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->childControlWidth = true;
    list->childForceExpandWidth = true;
    RectTransform* row = MakeRect("Row", panel, {0, 0}, {50, 40});
    LayoutRebuilder::RebuildAll(engine);
    EXPECT_FLOAT_EQ(row->rect().width, 400);
    panel->SetSizeDelta({250, 300});
    LayoutRebuilder::RebuildAll(engine);
    EXPECT_FLOAT_EQ(row->rect().width, 250);
}
