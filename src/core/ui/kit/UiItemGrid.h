// UiItemGrid: a scrolling grid of item cells built once with a fixed pool
// of cells and refilled for every tab — the dress-up, makeup and shop grids.
// Three columns of square cells whose side follows the grid's width, 15
// apart across and 12 down, 15 of padding at the top and 120 at the bottom
// (room for the buttons that float over the grid's end). Cells beyond what a
// tab shows are hidden, never destroyed; a fill never makes new cells.
//
//   UiItemGrid* grid = UiItemGrid::Build(panel, "ItemGrid", UiPlace::Fill(), 40);
//   grid->Fill(icons.size(), [&](int item, engine::GameObject& cell) { ... });
//
// Other lists (the doll lists) give their own layout: columns, a fixed cell
// size, spacing and padding. Cells a list adds under content() itself are
// laid out with the pool's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

// Where a grid's cells go; the defaults are the item grids'.
struct UiItemGridLayout {
    int columns = 3;
    // Zero: square cells whose side follows the grid's width (CellSide).
    // Otherwise fixed cells, narrowed when their columns would not fit the
    // grid's width (their height stays).
    engine::Vec2 cellSize{};
    engine::Vec2 spacing{15.0f, 12.0f};
    // Left and right together: the width that is neither cell nor spacing.
    float paddingSides = 22.0f;
    float paddingTop = 15.0f;
    float paddingBottom = 120.0f;
};

class UiItemGrid : public engine::Component {
public:
    using Layout = UiItemGridLayout;
    static constexpr int COLUMNS = Layout{}.columns;
    static constexpr float COLUMN_SPACING = Layout{}.spacing.x;
    static constexpr float ROW_SPACING = Layout{}.spacing.y;
    static constexpr float PADDING_TOP = Layout{}.paddingTop;
    static constexpr float PADDING_BOTTOM = Layout{}.paddingBottom;
    static constexpr float PADDING_SIDES = Layout{}.paddingSides;
    static constexpr float CELL_MIN = 135.0f;
    static constexpr float CELL_MAX = 230.0f;

    // Makes one pooled cell under `content`; `index` is its place in the pool.
    using CellFactory =
        std::function<engine::GameObject*(engine::RectTransform* content, int index)>;
    // Binds pool cell `cell` to item `item` of the tab being filled.
    using Binder = std::function<void(int item, engine::GameObject& cell)>;

    // A scroll view (named `name`) with a masked viewport and a content rect
    // holding `poolSize` cells. Without a factory each cell is a list-cell
    // frame ("Cell<i>") with an "Icon" image child.
    static UiItemGrid* Build(engine::RectTransform* parent, const std::string& name,
                             const UiPlace& place, int poolSize, const CellFactory& makeCell = {},
                             const Layout& layout = {});

    // The side of a default-layout cell for a grid `width` wide.
    static float CellSide(float width);

    // Shows the first `itemCount` cells (at most the pool), binding each to
    // its item in order, hides the rest and scrolls back to the top. Returns
    // how many cells show; items past the pool are left out.
    int Fill(int itemCount, const Binder& bind);
    // Lays the cells out for the grid's current width at once.
    void UpdateGrid();
    // Stops the list and puts it back at its top.
    void ScrollToTop();

    int poolSize() const { return static_cast<int>(cells_.size()); }
    int shownCount() const { return shown_; }
    // Pool cell i, or null when out of range.
    engine::GameObject* cell(int i) const;
    engine::ScrollRect* scrollRect() const;
    engine::RectTransform* content() const;

    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::GameObject>> cells_;
    engine::Ref<engine::ScrollRect> scroll_;
    engine::Ref<engine::RectTransform> viewport_;
    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::GridLayoutGroup> layout_;
    Layout layoutOptions_;
    int shown_ = 0;
    float laidOutWidth_ = -1.0f;
};
