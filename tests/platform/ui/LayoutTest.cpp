/*
 * Checks that layout groups, the size fitter and the safe area give rects the positions and sizes
 * worked out by hand from their settings. Each test builds a small tree under a canvas, sets
 * fields on the components, runs a full layout pass and reads the rects back. Tests that add
 * children or clear the safe area run a second pass before they read again. Expected bounds are in
 * canvas units with y growing downwards, while anchored positions grow upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "ui/ContentSizeFitter.h"
#include "ui/EstimatedRenderServices.h"
#include "ui/GridLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutRebuilder.h"
#include "ui/SafeArea.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using namespace engine;
using uitest::UiTest;

namespace {

class LayoutTest : public UiTest {
protected:
    // A 400-wide grid whose top-left corner sits at canvas (100, 200).
    GridLayoutGroup* MakeGrid(int children) {
        RectTransform* canvas = MakeCanvas();
        RectTransform* rt = RectTransform::Create("Grid", canvas->gameObject());
        // Anchors and pivot both sit at the top-left corner, so the anchored position is the
        // offset between the two corners; y is -200 because anchored y points up.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition({100, -200});
        rt->SetSizeDelta({400, 300});
        auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 120};
        grid->spacing = {10, 20};
        // The order is left, right, top, bottom: 5 moves the cells right and 7 moves them down.
        grid->padding = {5, 0, 7, 0};
        grid->constraint = GridConstraint::FixedColumnCount;
        grid->constraintCount = 3;
        for (int i = 0; i < children; ++i)
            cells.push_back(RectTransform::Create("Cell" + std::to_string(i), rt->gameObject()));
        return grid;
    }
    void Layout() { LayoutRebuilder::RebuildAll(engine); }

    // Filled by MakeGrid in sibling order, so an index is also the place in the grid as long as no
    // child is skipped.
    std::vector<RectTransform*> cells;
};

}  // namespace

TEST_F(LayoutTest, GridPlacesThreeColumnsWithSpacingAndPadding) {
    MakeGrid(7);
    Layout();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        CanvasRect b = cells[static_cast<std::size_t>(i)]->CanvasBounds();
        // The steps are cell size plus spacing. Cell 4 is column 1 of row 1, so x = 105 + 110 =
        // 215 and y = 207 + 140 = 347.
        EXPECT_NEAR(b.x, 100 + 5 + 110 * (i % 3), 0.01f);
        EXPECT_NEAR(b.y, 200 + 7 + 140 * (i / 3), 0.01f);
        EXPECT_NEAR(b.w, 100, 0.01f);
        EXPECT_NEAR(b.h, 120, 0.01f);
    }
}

TEST_F(LayoutTest, GridAlignmentAndSkippedChildren) {
    GridLayoutGroup* grid = MakeGrid(4);
    grid->childAlignment = TextAnchor::UpperCenter;
    cells[1]->gameObject()->SetActive(false);  // inactive: no cell
    cells[2]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;  // placed by hand
    // Set before the pass, so the last check shows that layout leaves an ignored child where it
    // was put.
    cells[2]->SetAnchoredPosition({1, 2});
    Layout();
    // Two cells in one row, 210 wide, centred in the 395 left inside the padding.
    float start = 100 + 5 + (395 - 210) * 0.5f;
    // Here start is 105 + 92.5 = 197.5. The skipped children leave no gap, so cell 3 follows cell
    // 0 directly, at 307.5.
    EXPECT_NEAR(cells[0]->CanvasBounds().x, start, 0.01f);
    EXPECT_NEAR(cells[3]->CanvasBounds().x, start + 110, 0.01f);
    EXPECT_EQ(cells[2]->anchoredPosition(), (Vec2{1, 2}));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContentWithItsGrid) {
    GridLayoutGroup* grid = MakeGrid(7);
    auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    Layout();
    // Three rows: 7 padding + 3 x 120 + 2 x 20.
    EXPECT_NEAR(grid->gameObject()->GetComponent<RectTransform>()->rect().height, 407, 0.01f);
    // Ten children in three columns need a fourth row: 7 + 4 x 120 + 3 x 20 = 547.
    for (int i = 0; i < 3; ++i) RectTransform::Create("More", grid->gameObject());
    Layout();
    EXPECT_NEAR(grid->gameObject()->GetComponent<RectTransform>()->rect().height, 547, 0.01f);
    // Its top edge stays put: it grows downwards from its pivot.
    EXPECT_NEAR(grid->gameObject()->GetComponent<RectTransform>()->CanvasBounds().y, 200, 0.01f);
}

TEST_F(LayoutTest, VerticalListOfWrappedTextsFitsItsContent) {
    // The built-in estimate: 0.55 x 20 = 11 units a character, 24 a line.
    RectTransform* canvas = MakeCanvas();
    // The fitter replaces the height of 10; the width of 220 stays and holds 20 characters a line.
    RectTransform* list = MakeRect("List", canvas, {0, 0}, {220, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 6;
    group->padding = {0, 0, 10, 10};
    group->childControlHeight = true;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    // The second string breaks after "that" and after "three", because "wraps onto three rows" is
    // 21 characters, one too many. Three lines of 24 make the 72 expected below.
    for (const char* s : {"one line", "a longer line that wraps onto three rows"}) {
        RectTransform* row = RectTransform::Create("Row", list->gameObject());
        auto* t = row->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = 20;
        rows.push_back(row);
    }
    // One pass: widths come first, so the second row wraps at the list's width.
    Layout();
    EXPECT_NEAR(rows[0]->rect().width, 220, 0.01f);
    EXPECT_NEAR(rows[0]->rect().height, 24, 0.01f);
    EXPECT_NEAR(rows[1]->rect().height, 72, 0.01f);
    EXPECT_NEAR(list->rect().height, 10 + 24 + 6 + 72 + 10, 0.01f);
    EXPECT_NEAR(rows[1]->CanvasBounds().y - list->CanvasBounds().y, 10 + 24 + 6, 0.01f);
}

TEST_F(LayoutTest, SafeAreaKeepsThePanelClearOfTheNotch) {
    screen().SetScreenSize(1080, 1920);
    // The height is what the two margins leave: 1920 - 100 - 70 = 1750. Pixels and canvas units
    // match one to one at this screen size.
    screen().SetSafeArea({0, 100, 1080, 1750});  // 100 px notch, 70 px home bar
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = RectTransform::Create("Safe", canvas->gameObject());
    panel->gameObject()->AddComponent<SafeArea>();
    Layout();
    CanvasRect b = panel->CanvasBounds();
    EXPECT_NEAR(b.y, 100, 0.01f);
    EXPECT_NEAR(b.h, 1750, 0.01f);
    screen().ClearSafeArea();
    Layout();
    EXPECT_NEAR(panel->CanvasBounds().h, 1920, 0.01f);
}
