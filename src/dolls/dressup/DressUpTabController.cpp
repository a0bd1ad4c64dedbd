/*
 * Decides which tabs of the bar show, which are locked and where they stand, and what else changes
 * on the screen when one is picked. Refresh hides empty tabs, marks the locked ones, runs the base
 * class's refresh, then scrolls the bar to the default tab. A pick that passes the lock check goes
 * to the base class first; the paint cards, makeup tool, doll zoom, try-ons and unlock offer
 * follow it. A slot number indexes both decoreBarButtons and the catalogue's icon lists, so the
 * two must keep the same numbering.
 */
#include "dolls/dressup/DressUpTabController.h"

#include <algorithm>

#include "dolls/DollCatalogue.h"
#include "dolls/DollUtilities.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/dressup/PopupUnlockItem.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/MakeupToolType.h"
#include "dolls/makeup/PaintCard.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiTween.h"

bool DressUpTabController::IsTabLocked(int slot) const {
    DollSkinController* skin = DollSkinController::Instance();
    // With no controller no tab counts as locked.
    if (!skin) return false;
    switch (slot) {
        case 16:
            return skin->lockHat;
        case 9:
            return skin->lockNecklace;
        case 11:
            return skin->lockEarring;
        case 6:
            return skin->lockCushion;
        default:
            return false;
    }
}

void DressUpTabController::CheckHiddenTabTypes() {
    // Locked tabs go to the end one after another, so this order is the one they finish in: with
    // 16 and 11 locked, the bar ends in 16, 11.
    for (int slot : {16, 9, 11, 6}) {
        if (slot >= static_cast<int>(decoreBarButtons.size()) ||
            !decoreBarButtons[static_cast<std::size_t>(slot)])
            continue;
        engine::GameObject* tab = decoreBarButtons[static_cast<std::size_t>(slot)]->gameObject();
        bool locked = IsTabLocked(slot);
        // The lock mark is found by position, so it must stay the tab's second child.
        if (engine::GameObject* mark = tab->GetChild(1)) mark->SetActive(locked);
        if (auto* button = tab->GetComponent<engine::Button>()) button->SetInteractable(!locked);
        if (locked) tab->SetAsLastSibling();
    }
}

void DressUpTabController::CheckTabNullData() {
    DollConfigScriptable* catalogue = Catalogue();
    for (std::size_t slot = 0; slot < decoreBarButtons.size(); ++slot) {
        if (!decoreBarButtons[slot]) continue;
        // A slot beyond the end of the list counts as empty, and a missing catalogue hides the
        // whole bar.
        bool hasIcons = catalogue && slot < catalogue->listDecoreIcons.size() &&
                        !catalogue->listDecoreIcons[slot].sprites.empty();
        if (slot == 16 && catalogue) {
            // The combined tab also lists hats and bracelets.
            for (std::size_t other : {std::size_t{8}, std::size_t{10}}) {
                if (other < catalogue->listDecoreIcons.size() &&
                    !catalogue->listDecoreIcons[other].sprites.empty())
                    hasIcons = true;
            }
        }
        // Slots 8 and 10 stay hidden even when they have icons, because tab 16 stands in for them.
        bool combined = slot == 8 || slot == 10;
        decoreBarButtons[slot]->gameObject()->SetActive(hasIcons && !combined);
    }
}

void DressUpTabController::CheckMakeupTool() {
    DollSkinController* skin = DollSkinController::Instance();
    if (skin && skin->makeupToolHolder)
        skin->makeupToolHolder->SetActive(DollUtilities::isMakeupTab(lastDecoreIndex));
}

void DressUpTabController::Zoom(bool makeup) {
    if (!dollHolder) return;
    // Stops a zoom still running, whether it is registered on the object or on its rect, so that
    // two quick tab changes don't pull the doll both ways.
    engine::KillTweensOf(dollHolder->gameObject());
    engine::KillTweensOf(dollHolder.get());
    engine::DOAnchorPos(*dollHolder, makeup ? makeupPosition : normalPosition, ZOOM_SECONDS);
    float s = makeup ? makeupScale : normalScale;
    engine::DOScale(dollHolder->transform(), engine::Vec3{s, s, 1.0f}, ZOOM_SECONDS);
}

void DressUpTabController::UpdateDecoreTabClicked(int index) {
    // Tested before anything changes, so a locked pick leaves the current tab as it was.
    if (IsTabLocked(index)) return;
    ScrollListItemBase::UpdateDecoreTabClicked(index);
    DollSkinController* skin = DollSkinController::Instance();
    if (!skin) return;
    // Hidden on makeup tabs too; ItemButton::UpdateClicked turns the holder on when a makeup item
    // is tapped.
    if (skin->makeupToolHolder) skin->makeupToolHolder->SetActive(false);
    int tool = MakeupToolOfTab(index);
    if (skin->scratchCardContainer) {
        engine::GameObject* cards = skin->scratchCardContainer.get();
        // Tool 2 leaves just the third child on, and a negative tool turns the cards off, so the
        // children must stand in tool order.
        for (int i = 0; i < cards->childCount(); ++i) cards->GetChild(i)->SetActive(i == tool);
    }
    if (tool >= 0 && skin->makeupTool) skin->makeupTool->UpdateToolType(tool);
    Zoom(tool >= 0);
    if (!skin->listTryAdItems.empty()) {
        skin->DisableAllTryAdItems();
        // A try-on taken off on the tab just filled must lose its mark too.
        if (decorePage) {
            for (ItemButton* cell : decorePage->CellsInOrder()) cell->UpdateSelected();
        }
    }
    if (skin->popupUnlockItem) skin->popupUnlockItem->OnHide();
}

void DressUpTabController::Refresh() {
    CheckTabNullData();
    CheckHiddenTabTypes();
    ScrollListItemBase::Refresh();
    // Comes last, because the snap measures tabs whose visibility and order the steps above
    // settle.
    SnapToTab(GetDefaultIndex());
}

void DressUpTabController::SnapToTab(int slot) {
    engine::ScrollRect* bar = itemScroll.get();
    if (!bar || !bar->content || slot < 0 || slot >= static_cast<int>(decoreBarButtons.size()) ||
        !decoreBarButtons[static_cast<std::size_t>(slot)])
        return;
    // Tabs just hidden or moved would otherwise be measured at their old places.
    engine::LayoutRebuilder::RebuildSubtree(*bar->gameObject());
    engine::RectTransform& content = *bar->content;
    auto& tab =
        engine::RectTransform::Of(*decoreBarButtons[static_cast<std::size_t>(slot)]->gameObject());
    float tabLeft = tab.transform().localPosition().x - tab.size().x / 2.0f;
    float view = engine::RectTransform::Of(*bar->gameObject()).size().x;
    // The content scrolls towards negative x. With a view of 700 and content of 1900 the limit is
    // -1200; content narrower than the view gives 0, which also keeps the clamp's bounds in order.
    // A tab at 500 then scrolls to -415, while one at 1500 wants -1415 and stops at -1200.
    float lowest = std::min(0.0f, view - content.size().x);
    // Leftover motion from a swipe would carry the bar away from the new position.
    bar->StopMovement();
    content.SetAnchoredPosition(
        {std::clamp(TAB_SNAP_LEFT - tabLeft, lowest, 0.0f), content.anchoredPosition().y});
}
