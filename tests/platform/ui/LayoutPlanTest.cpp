// The layout pass remembers which components take part between passes; each
// change made between two passes must still show after the second one,
// whether it changed the tree or not.
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "ui/ContentSizeFitter.h"
#include "ui/LayoutRebuilder.h"
#include "ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTest;

namespace {

class LayoutPlanTest : public UiTest {
protected:
    // A 200-wide list at the canvas centre with two 50-high rows, 10 apart.
    LayoutPlanTest() {
        canvas = MakeCanvas();
        list = MakeRect("List", canvas, {0, 0}, {200, 400});
        list->SetPivot({0.5f, 1.0f});
        group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        group->spacing = 10;
        for (int i = 0; i < 2; ++i) rows.push_back(MakeRect("Row", list, {0, 0}, {200, 50}));
        Layout();
    }
    void Layout() { LayoutRebuilder::RebuildAll(engine); }
    // How far below the list's top edge (its pivot) a row's top edge is,
    // read from the Transform the pass wrote: a rect query would sync the
    // chain by itself.
    static float Top(RectTransform* row) {
        return -(row->transform().localPosition().y + row->rect().yMax());
    }

    RectTransform* canvas = nullptr;
    RectTransform* list = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
};

}  // namespace

TEST_F(LayoutPlanTest, ChangesBetweenPassesShowAfterTheNext) {
    ASSERT_NEAR(Top(rows[0]), 0, 0.01f);
    ASSERT_NEAR(Top(rows[1]), 60, 0.01f);

    group->spacing = 30;  // a field: the tree is as it was
    Layout();
    EXPECT_NEAR(Top(rows[1]), 80, 0.01f);

    rows[1]->gameObject()->SetAsFirstSibling();  // the order alone changes
    Layout();
    EXPECT_NEAR(Top(rows[1]), 0, 0.01f);
    EXPECT_NEAR(Top(rows[0]), 80, 0.01f);

    rows.push_back(MakeRect("Row", list, {0, 0}, {200, 50}));  // a new child
    Layout();
    EXPECT_NEAR(Top(rows[2]), 160, 0.01f);

    // Switched off, the group leaves its rows where they are; on again, it
    // places them again.
    group->SetEnabled(false);
    group->spacing = 0;
    Layout();
    EXPECT_NEAR(Top(rows[2]), 160, 0.01f);
    group->SetEnabled(true);
    Layout();
    EXPECT_NEAR(Top(rows[2]), 100, 0.01f);

    // A fitter added after the first pass sizes the list to its rows.
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    Layout();
    EXPECT_NEAR(list->rect().height, 150, 0.01f);
}

TEST_F(LayoutPlanTest, TheSyncFollowsMovesResizesAndTheKeptObjects) {
    // A badge pinned 10 in from a panel's top-right corner.
    RectTransform* panel = MakeRect("Panel", canvas, {0, -300}, {200, 400});
    RectTransform* badge = RectTransform::Create("Badge", panel->gameObject());
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetSizeDelta({20, 20});
    badge->SetAnchoredPosition({-10, -10});
    Layout();
    EXPECT_NEAR(badge->transform().localPosition().x, 90, 0.01f);
    EXPECT_NEAR(badge->transform().localPosition().y, 190, 0.01f);

    panel->SetSizeDelta({300, 400});  // the parent's rect moves the corner
    Layout();
    EXPECT_NEAR(badge->transform().localPosition().x, 140, 0.01f);

    // A move made through the Transform (a tween) is kept, not undone.
    Vec3 p = badge->transform().localPosition();
    badge->transform().SetLocalPosition({p.x - 40, p.y, p.z});
    Layout();
    EXPECT_NEAR(badge->transform().localPosition().x, 100, 0.01f);
    EXPECT_NEAR(badge->anchoredPosition().x, -50, 0.01f);

    // A canvas moved to the kept objects is still laid out.
    DontDestroyOnLoad(canvas->gameObject());
    group->spacing = 0;
    Layout();
    EXPECT_NEAR(Top(rows[1]), 50, 0.01f);
}
