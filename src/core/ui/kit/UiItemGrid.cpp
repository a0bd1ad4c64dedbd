/*
 * Builds a vertical scroll view over a fixed pool of cells and reuses those cells for each list
 * shown. Build creates the hierarchy, keeps references to its parts and leaves the cells off. Fill
 * then turns on as many as are needed, binds them, lays out the grid and returns to the top.
 * UpdateGrid records the width it worked with, and LateUpdate compares against it to notice a
 * resize.
 */
#include "core/ui/kit/UiItemGrid.h"

#include <algorithm>

#include "core/ui/kit/UiImage.h"
#include "runtime/GameObject.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

// The icon starts with no sprite and takes no taps; a binder is expected to reach it through the
// cell.
engine::GameObject* DefaultCell(engine::RectTransform* content, int index) {
    engine::RectTransform* cell =
        engine::RectTransform::Create("Cell" + std::to_string(index), content->gameObject());
    UiImage::Add(cell, "UI/list_cell");
    engine::RectTransform* icon =
        UiRect::Create("Icon", cell, UiPlace::Fill().Inset(14.0f, 14.0f, 14.0f, 14.0f));
    UiImage::Add(icon, "", false)->preserveAspect = true;
    return cell->gameObject();
}

}  // namespace

UiItemGrid* UiItemGrid::Build(engine::RectTransform* parent, const std::string& name,
                              const UiPlace& place, int poolSize, const CellFactory& makeCell,
                              const Layout& options) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    // A clear image: drags anywhere on the grid scroll it.
    UiImage::Add(root, "")->color.a = 0.0f;
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;

    engine::RectTransform* viewport = UiRect::Create("Viewport", root, UiPlace::Fill());
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("Content", viewport->gameObject());
    // Anchored across the viewport's top edge with the pivot on top, so the content takes the
    // viewport's width, grows downwards and has position zero at the start of the list.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});

    auto* layout = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->constraint = engine::GridConstraint::FixedColumnCount;
    layout->constraintCount = std::max(options.columns, 1);
    layout->spacing = options.spacing;
    // The side padding is a total, so each side gets half: 22 becomes 11 and 11.
    layout->padding = {options.paddingSides / 2.0f, options.paddingSides / 2.0f, options.paddingTop,
                       options.paddingBottom};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The content's height follows its rows, which gives the scroll view its range.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::FitMode::PreferredSize;

    scroll->viewport = viewport;
    scroll->content = content;

    auto* grid = root->gameObject()->AddComponent<UiItemGrid>();
    grid->scroll_ = scroll;
    grid->viewport_ = viewport;
    grid->content_ = content;
    grid->layout_ = layout;
    grid->layoutOptions_ = options;
    for (int i = 0; i < std::max(poolSize, 0); ++i) {
        engine::GameObject* cell = makeCell ? makeCell(content, i) : DefaultCell(content, i);
        // A factory may return null; that cell is left out, so the pool can end up smaller than
        // asked and later cells sit at a lower index than the one they were made with.
        if (!cell) continue;
        cell->SetActive(false);
        grid->cells_.emplace_back(cell);
    }
    grid->UpdateGrid();
    return grid;
}

float UiItemGrid::CellSide(float width) {
    // Three columns have two gaps: width 720 gives (720 - 22 - 30) / 3, about 222.7. Width 400
    // gives 116, which is raised to 135.
    float side = (width - PADDING_SIDES - COLUMN_SPACING * (COLUMNS - 1)) / COLUMNS;
    return std::clamp(side, CELL_MIN, CELL_MAX);
}

int UiItemGrid::Fill(int itemCount, const Binder& bind) {
    int show = std::clamp(itemCount, 0, poolSize());
    for (int i = 0; i < poolSize(); ++i) {
        engine::GameObject* go = cells_[i].get();
        // A missing cell keeps its slot, so the cells after it still match their items.
        if (!go) continue;
        bool on = i < show;
        go->SetActive(on);
        if (on && bind) bind(i, *go);
    }
    shown_ = show;
    UpdateGrid();
    ScrollToTop();
    return show;
}

void UiItemGrid::ScrollToTop() {
    if (engine::ScrollRect* scroll = scroll_.get()) {
        // Without this, speed left from a drag could carry the new list away from its top.
        scroll->StopMovement();
        if (engine::RectTransform* content = content_.get())
            content->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void UiItemGrid::UpdateGrid() {
    engine::GridLayoutGroup* layout = layout_.get();
    engine::RectTransform* view = viewport_.get();
    if (!layout || !view) return;
    // Recorded before either branch; otherwise LateUpdate would lay the grid out again every
    // frame.
    laidOutWidth_ = view->rect().width;
    const Layout& o = layoutOptions_;
    if (o.cellSize.x > 0.0f && o.cellSize.y > 0.0f) {
        const int columns = std::max(o.columns, 1);
        // For two columns of 300 with 20 spacing and 20 side padding, a width of 500 leaves 230
        // per cell, so cells narrow to 230.
        const float fit = (laidOutWidth_ - o.paddingSides - o.spacing.x * (columns - 1)) / columns;
        // A grid not laid out yet (no width) keeps the full size until it is.
        layout->cellSize = {fit > 0.0f ? std::min(o.cellSize.x, fit) : o.cellSize.x, o.cellSize.y};
        return;
    }
    float side = CellSide(laidOutWidth_);
    layout->cellSize = {side, side};
}

engine::GameObject* UiItemGrid::cell(int i) const {
    if (i < 0 || i >= poolSize()) return nullptr;
    return cells_[i].get();
}

engine::ScrollRect* UiItemGrid::scrollRect() const {
    return scroll_.get();
}

engine::RectTransform* UiItemGrid::content() const {
    return content_.get();
}

// Also settles a grid that was built before its viewport had a width.
void UiItemGrid::LateUpdate() {
    // The grid follows its width (a rotated or resized screen).
    if (engine::RectTransform* view = viewport_.get(); view && view->rect().width != laidOutWidth_)
        UpdateGrid();
}
