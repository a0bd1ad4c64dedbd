// GridLayoutGroup: places its children in a grid of equal cells (shop items,
// wardrobe slots, sticker pages), filling rows (or columns) from a start
// corner, with a fixed number of columns or rows or as many as fit.
#pragma once

#include "ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    // Horizontal fills a row before starting the next one.
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;  // columns or rows; at least 1

    using LayoutGroup::Arrange;
    void Arrange(RectAxis axis) override;
    float PreferredSize(RectAxis axis) override;

    // Columns and rows used for n children at the current size.
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
