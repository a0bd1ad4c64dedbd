/*
 * Turns a tab tap into a filled grid. The tap moves the tab marks, then refills one fixed pool of
 * cells from the catalogue: cell 0 is the empty choice, and the others take one item each or are
 * hidden. Shuffling only changes the sibling order in the scene, never the pool vector, so a
 * cell's place in the pool keeps giving its item. lastDecoreIndex joins the steps: it must still
 * name the old tab while the marks move, and is overwritten only once the new tab is filled.
 */
#include "dolls/dressup/ScrollListItemBase.h"

#include <algorithm>

#include "core/DollConst.h"
#include "core/GameManagerData.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollUtilities.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpLog.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/makeup/PaintCard.h"
#include "dolls/tutorial/TutorialManager.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"

namespace {

// Card numbers for GetScratch, which differ from the tab numbers: tab 3 uses card 2 and tab 4 uses
// card 1.
constexpr int MAKEUP_CARD_EYEBROW = 2;  // the eye pencil's card
constexpr int MAKEUP_CARD_MASCARA = 1;

// The result points into the catalogue, not at a copy. Null for no catalogue or a slot outside the
// list, which the fills treat as a tab without items.
const std::vector<std::string>* Icons(const DollConfigScriptable* c, int slot) {
    if (!c || slot < 0 || slot >= static_cast<int>(c->listDecoreIcons.size())) return nullptr;
    return &c->listDecoreIcons[static_cast<std::size_t>(slot)].sprites;
}

// A lock list may be shorter than the icon list: with 5 flags, item 5 counts as unlocked.
bool IsLocked(const DollConfigScriptable* c, int slot, int item) {
    if (!c || slot < 0 || slot >= static_cast<int>(c->listAdLocks.size())) return false;
    const auto& locks = c->listAdLocks[static_cast<std::size_t>(slot)].listLockAd;
    return item >= 0 && item < static_cast<int>(locks.size()) &&
           locks[static_cast<std::size_t>(item)];
}

// Clears a makeup card the player left untouched since its fill.
void ClearUnpainted(int card) {
    DollSkinController* skin = DollSkinController::Instance();
    PaintCard* paint = skin ? skin->GetScratch(card) : nullptr;
    if (paint && paint->Progress() == 1.0f) paint->Clear();
}

}  // namespace

// Null until a skin controller with a doll exists; a fill then shows only the empty choice.
DollConfigScriptable* ScrollListItemBase::Catalogue() const {
    DollSkinController* skin = DollSkinController::Instance();
    return skin && skin->characterImage ? skin->characterImage->decoreConfig.get() : nullptr;
}

int ScrollListItemBase::CurrentTrophy() const {
    DollSkinController* skin = DollSkinController::Instance();
    return skin ? skin->currentTrophy : 0;
}

std::string ScrollListItemBase::GetScrollPrefabName(int decoreId) const {
    std::string name = "DecoreScrolls/Decore_scrollview" + std::to_string(decoreId);
    if (DollSkinController::IsTutorialRunning()) name += "_tut";
    return name;
}

void ScrollListItemBase::OnDecoreTabClicked(int index) {
    UpdateDecoreTabClicked(index);
    // After the tab is filled, so the next panel finds the tab it needs open.
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorialStep();
    DressUpLog::Sound(0);
}

void ScrollListItemBase::SetSelected(engine::Image* target, bool isSelected) {
    if (!target) return;
    engine::GameObject* tab = target->gameObject();
    if (engine::GameObject* mark = tab->GetChild(0)) mark->SetActive(isSelected);
    if (showIconOnTapped) {
        if (engine::GameObject* icon = tab->GetChild(2)) icon->SetActive(isSelected);
    }
}

void ScrollListItemBase::UpdateDecoreTabClicked(int index) {
    // Skipped on the first selection, when lastDecoreIndex is still -1. Unmarking comes before
    // marking, so a second tap on the open tab leaves it marked.
    if (lastDecoreIndex >= 0 && lastDecoreIndex < static_cast<int>(decoreBarButtons.size())) {
        SetSelected(decoreBarButtons[static_cast<std::size_t>(lastDecoreIndex)].get(), false);
        if (lastDecoreIndex == 3) ClearUnpainted(MAKEUP_CARD_EYEBROW);
        if (lastDecoreIndex == 4) ClearUnpainted(MAKEUP_CARD_MASCARA);
    }
    if (index >= 0 && index < static_cast<int>(decoreBarButtons.size()))
        SetSelected(decoreBarButtons[static_cast<std::size_t>(index)].get(), true);
    FillAndAdvertise(index);
}

void ScrollListItemBase::FillAndAdvertise(int index) {
    if (index == DollConst::INDEX_TAB_OTHERS) {
        RefreshScrollDataTabOthers(index);
    } else {
        RefreshScrollData(index);
    }
    lastDecoreIndex = index;
    // A match's automatic first tab shows no ad.
    if (GameManagerData* manager = GameManagerData::Instance(); manager && manager->isStartTapped) {
        // The flag is used up here, so the next tab tap goes on to the ad check.
        manager->isStartTapped = false;
        return;
    }
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController || !hub->configController) return;
    const RemoteConfigData& values = hub->configController->remoteConfigData;
    // With levelStartTabInter at 3, stored counts 0 to 2 show no ad and 3 is the first that does.
    // An unset count reads as 0.
    if (values.tabAdEnable &&
        engine::PlayerPrefs::GetInt("keyTotalGames", 0) >= values.levelStartTabInter)
        hub->adsController->ShowInter("tab_item", {});
}

void ScrollListItemBase::ShowCell(ItemButton& cell, int slot, int item, const std::string& icon,
                                  bool locked) {
    // Slot, item and lock must be in place before UpdateData, which works out the cell's state
    // from them; a reused cell still carries the previous tab's values until then.
    cell.decoreId = slot;
    cell.decoreItemIndex = item;
    cell.iconSprite = icon;
    if (cell.image) cell.image->sprite = icon;
    cell.unlockCondition = locked ? ItemConditionType::AD : ItemConditionType::NONE;
    cell.gameObject()->SetActive(true);
    cell.UpdateData();
}

void ScrollListItemBase::RefreshScrollData(int index) {
    if (!decorePage) return;
    auto& cells = decorePage->itemButtons;
    if (cells.empty()) return;
    DollConfigScriptable* catalogue = Catalogue();
    const std::vector<std::string>* icons = Icons(catalogue, index);
    int count = icons ? static_cast<int>(icons->size()) : 0;
    decorePage->lastButton = nullptr;
    if (ItemButton* none = cells[0].get()) {
        none->decoreId = index;
        none->decoreItemIndex = -1;
        none->gameObject()->SetActive(true);
        none->UpdateData();
    }
    int start = 1;
    if (index == static_cast<int>(DollItemType::dress)) {
        // Dress item 0 stands for no dress and never gets a cell.
        if (cells.size() > 1 && cells[1]) cells[1]->gameObject()->SetActive(false);
        start = 2;
    }
    // Cell j holds item j - 1: with 4 icons, cells 1 to 4 stand for items 0 to 3 and cell 5
    // onwards is hidden. Without icons count is 0, so each cell is hidden before icons could be
    // dereferenced.
    for (int j = start; j < static_cast<int>(cells.size()); ++j) {
        ItemButton* cell = cells[static_cast<std::size_t>(j)].get();
        if (!cell) continue;
        if (j > count) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        ShowCell(*cell, index, j - 1, (*icons)[static_cast<std::size_t>(j - 1)],
                 IsLocked(catalogue, index, j - 1));
    }
    if (CurrentTrophy() > 1) ShuffleListItems(index);
    SnapLater();
}

void ScrollListItemBase::RefreshScrollDataTabOthers(int index) {
    if (!decorePage) return;
    auto& cells = decorePage->itemButtons;
    if (cells.empty()) return;
    DollConfigScriptable* catalogue = Catalogue();
    struct Entry {
        int slot;
        int item;
        const std::string* icon;
    };
    std::vector<Entry> entries;
    // The slot order fixes the entry order before shuffling. With 4 icons in slot 10 and 3 in slot
    // 8, cell 5 takes entry 4, which is slot 8, item 0.
    for (int slot : {10, 8, 16}) {
        if (const auto* icons = Icons(catalogue, slot)) {
            for (std::size_t i = 0; i < icons->size(); ++i)
                entries.push_back({slot, static_cast<int>(i), &(*icons)[i]});
        }
    }
    decorePage->lastButton = nullptr;
    if (ItemButton* none = cells[0].get()) {
        // The empty choice carries the tab's own index, while the other cells carry the slot of
        // their item.
        none->decoreId = index;
        none->decoreItemIndex = -1;
        none->gameObject()->SetActive(true);
        none->UpdateData();
    }
    for (std::size_t j = 1; j < cells.size(); ++j) {
        ItemButton* cell = cells[j].get();
        if (!cell) continue;
        if (j > entries.size()) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        const Entry& e = entries[j - 1];
        if (cell->objAdIcon) cell->objAdIcon->SetActive(false);
        ShowCell(*cell, e.slot, e.item, *e.icon, IsLocked(catalogue, e.slot, e.item));
    }
    ShuffleTabOthers();
    SnapLater();
}

// The first shuffled visit to a tab shuffles a copy of the pool and remembers it; later visits
// reapply that order, so items do not jump about when the player returns. Tabs from 16 up have no
// remembered list and are left alone.
void ScrollListItemBase::ShuffleListItems(int index) {
    if (!decorePage || index < 0 || index >= SORTED_TAB_COUNT) return;
    auto& remembered = listItemsSorted[static_cast<std::size_t>(index)];
    if (std::find(listSortedTabIndex.begin(), listSortedTabIndex.end(), index) ==
        listSortedTabIndex.end()) {
        remembered = decorePage->itemButtons;
        DollUtilities::Shuffle(remembered);
        listSortedTabIndex.push_back(index);
    }
    SortListItems(remembered);
}

// The same one-time shuffle under its own flag, applied whatever the trophy count.
void ScrollListItemBase::ShuffleTabOthers() {
    if (!decorePage) return;
    if (!hasSortedTabOther) {
        listItemsTabOther = decorePage->itemButtons;
        DollUtilities::Shuffle(listItemsTabOther);
        hasSortedTabOther = true;
    }
    SortListItems(listItemsTabOther);
}

void ScrollListItemBase::SortListItems(const std::vector<engine::Ref<ItemButton>>& list) {
    // Moving each cell to the end in turn leaves the siblings in list order. The shuffle may have
    // put cell 0 anywhere, so it goes back to the front afterwards.
    for (const auto& cell : list) {
        if (cell) cell->gameObject()->SetAsLastSibling();
    }
    if (decorePage && !decorePage->itemButtons.empty() && decorePage->itemButtons[0])
        decorePage->itemButtons[0]->gameObject()->SetAsFirstSibling();
}

// Scrolling stays off until the delayed snap has run. The callback holds the page itself, so the
// page that was disabled is the one enabled again even if decorePage changes meanwhile.
void ScrollListItemBase::SnapLater() {
    engine::ScrollRect* scroll = decorePage ? decorePage->scrollRect.get() : nullptr;
    if (scroll) scroll->SetEnabled(false);
    engine::Ref<DollDecorePage> page = decorePage;
    Invoke(
        [page] {
            if (!page) return;
            page->SnapToFirst();
            if (page->scrollRect) page->scrollRect->SetEnabled(true);
        },
        SNAP_DELAY);
}

void ScrollListItemBase::SnapToFirst() {
    if (decorePage) decorePage->SnapToFirst();
}

// Refills the open tab without touching the marks, the sound, the ad or the tutorial step; the
// list still snaps back to its start.
void ScrollListItemBase::RefreshCurrentPage() {
    if (lastDecoreIndex < 0) return;
    if (lastDecoreIndex == DollConst::INDEX_TAB_OTHERS) {
        RefreshScrollDataTabOthers(lastDecoreIndex);
    } else {
        RefreshScrollData(lastDecoreIndex);
    }
}

// Takes the full tap path, so the tutorial step, the sound and the ad check come with it unless a
// screen overrides them.
void ScrollListItemBase::OnClear() {
    OnDecoreTabClicked(GetDefaultIndex());
}
