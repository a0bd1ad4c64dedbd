#include "dolls/dressup/DollDecorePage.h"

#include <algorithm>

#include "core/DollConst.h"
#include "dolls/dressup/ItemButton.h"
#include "runtime/GameObject.h"
#include "ui/GridLayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

float DollDecorePage::CellSide(float gridWidth) {
    float side = (gridWidth - 22.0f - 30.0f) / DollConst::ITEM_CELL_COLUMN_COUNT;
    return std::clamp(side, static_cast<float>(DollConst::ITEM_CELL_MIN_WIDTH),
                      static_cast<float>(DollConst::ITEM_CELL_MAX_WIDTH));
}

void DollDecorePage::SetSelectedItem(int index) {
    std::size_t cell = static_cast<std::size_t>(index + 1);
    if (index + 1 < 0 || cell >= itemButtons.size() || !itemButtons[cell]) return;
    ResetLastButton();
    itemButtons[cell]->SetSelectedImage(true);
    lastButton = itemButtons[cell];
}

void DollDecorePage::ResetLastButton() {
    if (lastButton) lastButton->SetSelectedImage(false);
    lastButton = nullptr;
}

void DollDecorePage::UpdateGrid() {
    if (!scrollContent) return;
    auto* grid = scrollContent->gameObject()->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    float width = scrollContent->rect().width;
    float side = CellSide(width);
    grid->cellSize = {side, side};
    grid->spacing = {static_cast<float>(DollConst::ITEM_CELL_COLUMN_SPACING),
                     static_cast<float>(DollConst::ITEM_CELL_ROW_SPACING)};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = DollConst::ITEM_CELL_COLUMN_COUNT;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->padding.top = PADDING_TOP;
    grid->padding.bottom = PADDING_BOTTOM;
}

void DollDecorePage::SnapToFirst() {
    UpdateGrid();
    if (scrollContent) engine::LayoutRebuilder::RebuildSubtree(*scrollContent->gameObject());
    if (scrollRect) {
        scrollRect->StopMovement();
        scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
}

void DollDecorePage::RefreshItems() {
    for (auto& cell : itemButtons) {
        if (cell) cell->gameObject()->SetActive(true);
    }
}

std::vector<ItemButton*> DollDecorePage::CellsInOrder() const {
    std::vector<ItemButton*> out;
    if (!scrollContent) return out;
    engine::GameObject* content = scrollContent->gameObject();
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* cell = content->GetChild(i)->GetComponent<ItemButton>()) out.push_back(cell);
    }
    return out;
}
