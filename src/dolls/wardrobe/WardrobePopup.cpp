/*
 * Shows the premium dolls in one grid under two tabs, wardrobe and halloween. All cells are built
 * once, and isHalloweenShow decides which of them show: a tab change or a reopening passes it to
 * each cell's UpdateViewData, then sorts the unlocked ones to the front. Sorting reads the flags
 * the cells set on themselves, so the refresh must come first. listWardrobeCells keeps the
 * catalogue's order for good, while the order on screen lives in the grid's children. A separate
 * overlay presents a doll just received.
 */
#include "dolls/wardrobe/WardrobePopup.h"

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiItemGrid.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "core/ui/kit/UiTabBar.h"
#include "dolls/DollImage.h"
#include "dolls/ServiceCalls.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/PremiumDollView.h"
#include "dolls/wardrobe/WardrobeDollCell.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

engine::GameObject* WardrobePopup::Build(engine::GameObject* parent) {
    return Build(parent, PremiumDollCatalogue::Load());
}

engine::GameObject* WardrobePopup::Build(engine::GameObject* parent,
                                         std::shared_ptr<const PremiumDollCatalogue> catalogue) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, NAME, TEXT_TITLE_WARDROBE, {1000.0f, 1640.0f});
    auto* popup = parts.root->AddComponent<WardrobePopup>();
    // The popup shares ownership of the catalogue because its cells keep bare pointers to the
    // dolls. The parameter is empty after the move, so code below goes through catalogue_.
    popup->catalogue_ = std::move(catalogue);
    popup->txtTitle = parts.title;
    engine::Ref<WardrobePopup> self(popup);
    popup->tabs = UiTabBar::Build(
        parts.body, "modeTabs", UiPlace::At({0.0f, -60.0f}, {820.0f, 100.0f}).Anchor({0.5f, 1.0f}),
        {{"TabWardrobe", "Wardrobe"}, {"TabHalloween", "Halloween"}});
    popup->tabs->onTabSelected.Connect(popup, [self](int tab) {
        if (self) self->OnSelectTab(tab);
    });
    // One pooled cell per wardrobe doll; each cell shows or hides itself by mode.
    const std::vector<const PremiumDollScriptable*> dolls =
        popup->catalogue_->List(popup->catalogue_->wardrobeCells);
    UiItemGrid::Layout layout;
    layout.columns = 2;
    layout.cellSize = {390.0f, 590.0f};
    layout.spacing = {20.0f, 20.0f};
    layout.paddingSides = 20.0f;
    layout.paddingTop = 16.0f;
    layout.paddingBottom = 40.0f;
    UiItemGrid* grid = UiItemGrid::Build(
        parts.body, "rectListCells", UiPlace::Fill().Inset(20.0f, 30.0f, 20.0f, 130.0f),
        static_cast<int>(dolls.size()),
        [&dolls, popup](engine::RectTransform* content, int index) -> engine::GameObject* {
            // dolls is a local captured by reference, so the grid may call this only while Build
            // is still running.
            WardrobeDollCell* cell =
                WardrobeDollCell::Build(content, *dolls[static_cast<std::size_t>(index)]);
            cell->popupWardrobe = popup;
            // Added in catalogue order, on which MoveUnlockedToTop relies to keep each group in
            // its authored order.
            popup->listWardrobeCells.emplace_back(cell);
            return cell->gameObject();
        },
        layout);
    popup->rectListCells = grid->scrollRect();
    popup->cellGrid = grid;
    // The received-doll view: a copy of a cell without its buttons.
    engine::RectTransform* receive =
        UiRect::Create("objPopupReceive", parts.content, UiPlace::Fill());
    UiImage::Add(receive, "UI/dim")->color.a = 0.85f;
    // A container of its own, so that ShowPopupReceive can empty it without touching the dim or
    // the OK button.
    popup->popupReceiveContent = UiRect::Create("popupReceiveContent", receive,
                                                UiPlace::At({0.0f, 60.0f}, {440.0f, 640.0f}));
    UiButton::Add(receive, "ButtonReceiveOk", "OK",
                  UiPlace::At({0.0f, 140.0f}, {320.0f, 120.0f}).Anchor({0.5f, 0.0f}), {}, [self] {
                      // OK closes the overlay alone; the wardrobe stays open behind it.
                      if (self && self->objPopupReceive) self->objPopupReceive->SetActive(false);
                  });
    popup->objPopupReceive = receive->gameObject();
    receive->gameObject()->SetActive(false);
    return parts.root;
}

// Opening the wardrobe counts as seeing the new dolls. The flag is lowered before the hook fires,
// so a listener that reads it finds the new value.
void WardrobePopup::OnEnable() {
    UpdateCells();
    UserData::isGotNewSkin(false);
    UserData::hooks().refreshWardrobeDot.Invoke();
    ServiceCalls::Log(isHalloweenShow ? "halloween_view" : "wardrobe_view");
    if (UiItemGrid* grid = cellGrid.get()) grid->ScrollToTop();
}

void WardrobePopup::SetHalloween(bool isHalloween) {
    // Set before the tab bar is touched: if Select reports the change, OnSelectTab finds the mode
    // already current and returns, and the refresh below runs once.
    isHalloweenShow = isHalloween;
    if (UiTabBar* bar = tabs.get(); bar && bar->selected() != (isHalloween ? 1 : 0))
        bar->Select(isHalloween ? 1 : 0);
    RefreshTitleText();
    UpdateCells();
}

void WardrobePopup::SetWardrobeEnabled(bool enabled) {
    enabled_ = enabled;
}

// Tab 1 is halloween, any other the wardrobe. Choosing the current tab again changes nothing and
// keeps the scroll position.
void WardrobePopup::OnSelectTab(int tab) {
    const bool halloween = tab == 1;
    if (halloween == isHalloweenShow) return;
    isHalloweenShow = halloween;
    RefreshTitleText();
    UpdateCells();
    if (UiItemGrid* grid = cellGrid.get()) grid->ScrollToTop();
}

void WardrobePopup::RefreshTitleText() {
    if (engine::Text* title = txtTitle.get())
        title->text = isHalloweenShow ? TEXT_TITLE_HALLOWEEN : TEXT_TITLE_WARDROBE;
}

void WardrobePopup::UpdateCells() {
    for (auto& cell : listWardrobeCells) {
        if (cell) cell->UpdateViewData(isHalloweenShow);
    }
    MoveUnlockedToTop();
}

// The cell that reports has already refreshed itself, so only the order needs work.
void WardrobePopup::OnCellChanged() {
    MoveUnlockedToTop();
}

void WardrobePopup::MoveUnlockedToTop() {
    // Authored order within each group: unlocked first, then the rest.
    int next = 0;
    // With A, B, C, D in the list and B and D unlocked and shown, this pass gives B 0 and D 1, and
    // the next gives A 2 and C 3. The two conditions are exact opposites, so each live cell gets
    // one index; hidden cells are placed among the rest.
    for (auto& cell : listWardrobeCells) {
        if (cell && cell->isShowed && cell->isUnlocked) cell->gameObject()->SetSiblingIndex(next++);
    }
    for (auto& cell : listWardrobeCells) {
        if (cell && !(cell->isShowed && cell->isUnlocked))
            cell->gameObject()->SetSiblingIndex(next++);
    }
}

// Reads the grid's children, so it gives the sorted order on screen, not the catalogue's. Hidden
// cells are included; children without a cell component are skipped.
std::vector<WardrobeDollCell*> WardrobePopup::CellsInOrder() const {
    std::vector<WardrobeDollCell*> out;
    engine::ScrollRect* scroll = rectListCells.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return out;
    for (int i = 0; i < content->gameObject()->childCount(); ++i) {
        if (auto* cell = content->gameObject()->GetChild(i)->GetComponent<WardrobeDollCell>())
            out.push_back(cell);
    }
    return out;
}

// Covers the cells of both tabs, shown or not, as of their last refresh. An empty list counts as
// all unlocked.
bool WardrobePopup::IsUnlockAll() const {
    for (const auto& cell : listWardrobeCells) {
        if (cell && !cell->isUnlocked) return false;
    }
    return true;
}

void WardrobePopup::RefreshWardrobeWithCategory() {
    for (auto& cell : listWardrobeCells) {
        if (!cell) continue;
        cell->UpdateViewData(isHalloweenShow);
        // Overrides the visibility UpdateViewData has just set: every unlocked doll shows whatever
        // the tab, and locked ones hide. isShowed is left alone, and the next UpdateCells brings
        // the tab's own choice back.
        cell->gameObject()->SetActive(cell->isUnlocked);
    }
}

void WardrobePopup::ShowPopupReceive(WardrobeDollCell& cell) {
    engine::RectTransform* content = popupReceiveContent.get();
    const PremiumDollScriptable* doll = cell.premiumCharacterData;
    if (!content || !doll) return;
    // Clears the doll shown before, or the pictures would pile up. Counting down keeps the indices
    // valid whether a child leaves the list at once or later.
    for (int i = content->gameObject()->childCount() - 1; i >= 0; --i)
        engine::Destroy(content->gameObject()->GetChild(i));
    // The frame is created first so that the doll is drawn over it.
    UiImage::Add(UiRect::Create("Frame", content, UiPlace::Fill()),
                 cell.isHalloweenCell ? "Wardrobe/cell_halloween" : "Wardrobe/cell");
    DollImage* picture =
        PremiumDollView::Add(content, "characterImage", UiPlace::Fill(), {320.0f, 600.0f});
    PremiumDollView::Draw(*picture, doll->itemIds, doll->characterTopicId);
    if (engine::GameObject* receive = objPopupReceive.get()) receive->SetActive(true);
}

// With an AnimationPopup on the object, closing is left to it; otherwise the popup is switched off
// at once.
void WardrobePopup::Hide() {
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}
