/*
 * Works out a column and row count, then turns child indexes into cell positions. CellCounts is
 * shared by PreferredSize and Arrange; in flexible mode it reads the current rect, so the width
 * should be settled before the preferred height is asked for. Arrange handles one axis per call
 * but needs both counts, as a child's column and row both come from its index.
 */
#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Rounds up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines. No children gives 0, which
// callers raise to 1.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit into `length`.
int CellsThatFit(float length, float cell, float gap) {
    // A row of k cells has k - 1 gaps, so adding one gap to the length makes it a whole number of
    // steps: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. A step of zero or less
    // would break the division, so it counts as unlimited and CellCounts caps it by the number of
    // children.
    if (cell + gap <= 0.0f) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    int fixed = std::max(1, constraintCount);
    Vec2 size = rectTransform().size();
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = fixed;
            rows = std::max(1, CeilDiv(n, columns));
            break;
        case GridConstraint::FixedRowCount:
            rows = fixed;
            columns = std::max(1, CeilDiv(n, rows));
            break;
        case GridConstraint::Flexible:
            columns = CellsThatFit(size.x - padding.horizontal(), cellSize.x, spacing.x);
            rows = CellsThatFit(size.y - padding.vertical(), cellSize.y, spacing.y);
            // The count along the start axis is kept, capped by n, and the other follows from n,
            // so children that do not fit run past the edge instead of being dropped. With room
            // for 4 columns, 10 children give 4 by 3 and 2 children give 2 by 1.
            if (startAxis == GridAxis::Horizontal) {
                columns = std::min(columns, std::max(1, n));
                rows = std::max(1, CeilDiv(n, columns));
            } else {
                rows = std::min(rows, std::max(1, n));
                columns = std::max(1, CeilDiv(n, rows));
            }
            break;
    }
}

float GridLayoutGroup::PreferredSize(RectAxis axis) {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    if (constraint == GridConstraint::Flexible && axis == RectAxis::Horizontal) {
        // Nothing fixes the width: prefer a square-ish grid.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    } else {
        CellCounts(n, columns, rows);
    }
    if (axis == RectAxis::Horizontal) {
        return padding.horizontal() + cellSize.x * static_cast<float>(columns) +
               spacing.x * static_cast<float>(columns - 1);
    }
    return padding.vertical() + cellSize.y * static_cast<float>(rows) +
           spacing.y * static_cast<float>(rows - 1);
}

void GridLayoutGroup::Arrange(RectAxis axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    bool byRow = startAxis == GridAxis::Horizontal;
    int perLine = byRow ? columns : rows;
    // The block actually used, so that alignment centres a short last grid.
    int usedColumns = byRow ? std::min(columns, n) : std::max(1, CeilDiv(n, perLine));
    // With 4 fixed columns and 3 children filling by row, the used block is 3 wide and 1 high, and
    // alignment works on that block rather than on the full 4 columns.
    int usedRows = byRow ? std::max(1, CeilDiv(n, perLine)) : std::min(rows, n);
    float requiredX = cellSize.x * static_cast<float>(usedColumns) +
                      spacing.x * static_cast<float>(usedColumns - 1);
    float requiredY =
        cellSize.y * static_cast<float>(usedRows) + spacing.y * static_cast<float>(usedRows - 1);
    float startX = StartOffset(RectAxis::Horizontal, requiredX);
    float startY = StartOffset(RectAxis::Vertical, requiredY);
    bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // Filling by row with 4 per line, child 5 lands at column 1, row 1. A right-hand start
        // corner then mirrors the column inside the used block: 4 - 1 - 1 = 2.
        int x = byRow ? i % perLine : i / perLine;
        int y = byRow ? i / perLine : i % perLine;
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // The child's size on this axis is set to the cell size, whatever it was before.
        if (axis == RectAxis::Horizontal) {
            PlaceChild(child, axis, startX + (cellSize.x + spacing.x) * static_cast<float>(x),
                       cellSize.x);
        } else {
            PlaceChild(child, axis, startY + (cellSize.y + spacing.y) * static_cast<float>(y),
                       cellSize.y);
        }
    }
}

}  // namespace engine
