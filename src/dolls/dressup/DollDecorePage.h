// DollDecorePage: the item grid of the dress-up screen: the kit's pooled grid
// (three columns of square cells) holding ItemButton cells. Cell 0 is the
// none cell.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ItemButton;
class UiItemGrid;

class DollDecorePage : public engine::Component {
public:
    static constexpr float PADDING_TOP = 15.0f;
    static constexpr float PADDING_BOTTOM = 120.0f;

    std::vector<engine::Ref<ItemButton>> itemButtons;
    engine::Ref<ItemButton> lastButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<UiItemGrid> itemGrid;  // the kit's grid holding the cells, when there is one

    // The side of a square cell for a grid this wide.
    static float CellSide(float gridWidth);

    // Marks cell index + 1 (index -1: the none cell).
    void SetSelectedItem(int index);
    void ResetLastButton();
    // Lays the grid out at once and scrolls back to its start.
    void SnapToFirst();
    void UpdateGrid();
    // Shows every cell.
    void RefreshItems();
    // Cells in their current grid order (the sibling order).
    std::vector<ItemButton*> CellsInOrder() const;
};
