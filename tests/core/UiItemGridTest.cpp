// The pooled item grid: one fixed pool of cells refilled for every tab,
// three columns of square cells with the grid's spacing and padding.
#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "core/ui/kit/UiItemGrid.h"
#include "ui/GridLayoutGroup.h"
#include "ui/ScrollRect.h"

using UiItemGridTest = UiKitTest;

namespace {

// Each cell's bounds on the canvas, shown cells only.
std::vector<engine::CanvasRect> ShownBounds(const UiItemGrid& grid) {
    std::vector<engine::CanvasRect> out;
    for (int i = 0; i < grid.poolSize(); ++i) {
        engine::GameObject* cell = grid.cell(i);
        if (cell && cell->activeSelf())
            out.push_back(cell->GetComponent<engine::RectTransform>()->CanvasBounds());
    }
    return out;
}

}  // namespace

TEST_F(UiItemGridTest, TabsReuseTheSamePoolAndHideWhatTheyDoNotShow) {
    UiItemGrid* grid = UiItemGrid::Build(canvas, "ItemGrid", UiPlace::At({0, 0}, {700, 900}), 12);
    ASSERT_EQ(grid->poolSize(), 12);
    std::vector<engine::GameObject*> pool;
    for (int i = 0; i < 12; ++i) pool.push_back(grid->cell(i));
    EXPECT_EQ(grid->cell(12), nullptr);
    EXPECT_EQ(grid->cell(-1), nullptr);

    struct Tab {
        int items;
        int shown;
    };
    // A short tab, a tab larger than the pool, an empty tab, a short one again.
    for (Tab tab : {Tab{5, 5}, Tab{30, 12}, Tab{0, 0}, Tab{7, 7}}) {
        SCOPED_TRACE(tab.items);
        std::vector<int> bound;
        EXPECT_EQ(grid->Fill(tab.items,
                             [&](int item, engine::GameObject& cell) {
                                 bound.push_back(item);
                                 EXPECT_EQ(&cell,
                                           pool[item]);  // item i always lands in pool cell i
                             }),
                  tab.shown);
        EXPECT_EQ(static_cast<int>(bound.size()), tab.shown);
        for (int i = 0; i < 12; ++i) {
            ASSERT_EQ(grid->cell(i), pool[i]);  // no cell was made or dropped
            EXPECT_EQ(grid->cell(i)->activeSelf(), i < tab.shown) << i;
        }
        EXPECT_EQ(grid->content()->gameObject()->childCount(), 12);
    }
}

TEST_F(UiItemGridTest, ThreeSquareColumnsWithTheGridsSpacingAndPadding) {
    // 700 wide: (700 - 22 - 30) / 3 = 216 a side.
    UiItemGrid* grid = UiItemGrid::Build(canvas, "ItemGrid", UiPlace::At({0, 0}, {700, 900}), 9);
    grid->Fill(7, {});
    Layout();
    std::vector<engine::CanvasRect> cells = ShownBounds(*grid);
    ASSERT_EQ(cells.size(), 7u);
    engine::CanvasRect view = grid->content()->parentRectTransform()->CanvasBounds();
    EXPECT_FLOAT_EQ(cells[0].w, 216.0f);
    EXPECT_FLOAT_EQ(cells[0].h, 216.0f);
    EXPECT_FLOAT_EQ(cells[1].x - (cells[0].x + cells[0].w), 15.0f);  // column spacing
    EXPECT_FLOAT_EQ(cells[3].y - (cells[0].y + cells[0].h), 12.0f);  // row spacing
    EXPECT_FLOAT_EQ(cells[3].x, cells[0].x);                         // the fourth starts row two
    EXPECT_FLOAT_EQ(cells[6].x, cells[0].x);
    EXPECT_FLOAT_EQ(cells[0].y - view.y, 15.0f);  // top padding
    EXPECT_FLOAT_EQ(cells[0].x - view.x, 11.0f);
    // Three rows and the bottom padding make the content's height.
    EXPECT_FLOAT_EQ(grid->content()->rect().height, 15.0f + 3 * 216.0f + 2 * 12.0f + 120.0f);
}

TEST_F(UiItemGridTest, CellSideFollowsTheWidthWithinItsBounds) {
    struct Case {
        float width;
        float side;
    };
    for (Case c : {Case{700, 216}, Case{400, 135}, Case{1200, 230}, Case{0, 135}}) {
        SCOPED_TRACE(c.width);
        EXPECT_FLOAT_EQ(UiItemGrid::CellSide(c.width), c.side);
    }
    // A grid that changes width lays out again on its own.
    UiItemGrid* grid = UiItemGrid::Build(canvas, "ItemGrid", UiPlace::At({0, 0}, {700, 900}), 3);
    grid->Fill(3, {});
    grid->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({550, 900});
    engine.StepFrames(1);
    Layout();
    EXPECT_FLOAT_EQ(ShownBounds(*grid)[0].w, (550.0f - 52.0f) / 3.0f);
}

TEST_F(UiItemGridTest, FixedCellsKeepTheirSizeAndNarrowOnlyToFitTheWidth) {
    UiItemGrid::Layout layout;
    layout.columns = 3;
    layout.cellSize = {280.0f, 400.0f};
    layout.spacing = {20.0f, 20.0f};
    layout.paddingSides = 20.0f;
    struct Case {
        float width;
        float cellWidth;
    };
    // Wide enough: 3 * 280 + 2 * 20 + 20 = 900. Narrower: (820 - 60) / 3.
    for (Case c : {Case{1000, 280}, Case{900, 280}, Case{820, 760.0f / 3.0f}}) {
        SCOPED_TRACE(c.width);
        UiItemGrid* grid = UiItemGrid::Build(canvas, "DollGrid",
                                             UiPlace::At({0, 0}, {c.width, 900}), 4, {}, layout);
        grid->Fill(4, {});
        Layout();
        std::vector<engine::CanvasRect> cells = ShownBounds(*grid);
        ASSERT_EQ(cells.size(), 4u);
        engine::CanvasRect view = grid->content()->parentRectTransform()->CanvasBounds();
        for (const engine::CanvasRect& r : cells) {
            EXPECT_FLOAT_EQ(r.w, c.cellWidth);
            EXPECT_FLOAT_EQ(r.h, 400.0f);
            EXPECT_GE(r.x, view.x) << "inside the view on the left";
            EXPECT_LE(r.x + r.w, view.x + view.w + 0.01f) << "and on the right";
        }
        EXPECT_FLOAT_EQ(cells[3].y - (cells[0].y + cells[0].h), 20.0f);  // the second row
        engine::Destroy(grid->gameObject());
        engine.StepFrames(1);
    }
}

TEST_F(UiItemGridTest, FillScrollsBackToTheTop) {
    UiItemGrid* grid = UiItemGrid::Build(canvas, "ItemGrid", UiPlace::At({0, 0}, {700, 600}), 30);
    grid->Fill(30, {});
    Layout();
    grid->scrollRect()->SetVerticalNormalizedPosition(0.0f);  // scrolled to the end
    EXPECT_GT(grid->content()->anchoredPosition().y, 0.0f);
    grid->Fill(20, {});
    EXPECT_FLOAT_EQ(grid->content()->anchoredPosition().y, 0.0f);
}
