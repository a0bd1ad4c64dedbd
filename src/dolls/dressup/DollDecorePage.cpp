/*
 * Keeps one cell marked at a time and brings the scroll view back to its start. Item indices run
 * one below cell indices, so item 4 marks cell 5. lastButton is the record of the marked cell,
 * which is why the old mark is cleared before a new one is stored.
 */
#include "dolls/dressup/DollDecorePage.h"

#include <algorithm>

#include "core/DollConst.h"
#include "core/ui/kit/UiItemGrid.h"
#include "dolls/dressup/ItemButton.h"
#include "runtime/GameObject.h"
#include "ui/GridLayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

float DollDecorePage::CellSide(float gridWidth) {
    return UiItemGrid::CellSide(gridWidth);
}

void DollDecorePage::SetSelectedItem(int index) {
    std::size_t cell = static_cast<std::size_t>(index + 1);
    // An index out of range or an empty cell reference leaves the present mark alone.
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
    if (itemGrid) itemGrid->UpdateGrid();
}

void DollDecorePage::SnapToFirst() {
    UpdateGrid();
    if (scrollContent) engine::LayoutRebuilder::RebuildSubtree(*scrollContent->gameObject());
    // Leftover scroll speed would carry the content away from the start again.
    if (scrollRect) scrollRect->StopMovement();
    // Back to the start: the content's top (its pivot and anchors) at the view's top.
    if (scrollContent) scrollContent->SetAnchoredPosition({0.0f, 0.0f});
}

void DollDecorePage::RefreshItems() {
    for (auto& cell : itemButtons) {
        if (cell) cell->gameObject()->SetActive(true);
    }
}

// Walks the children, as itemButtons does not follow sibling moves.
std::vector<ItemButton*> DollDecorePage::CellsInOrder() const {
    std::vector<ItemButton*> out;
    if (!scrollContent) return out;
    engine::GameObject* content = scrollContent->gameObject();
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* cell = content->GetChild(i)->GetComponent<ItemButton>()) out.push_back(cell);
    }
    return out;
}
