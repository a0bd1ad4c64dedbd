/*
 * Runs one cell of the item grid, from its lock state to its tap. UpdateData works out from the
 * stored unlock state whether the item is available and sets the badges, while OnClick wraps
 * UpdateClicked in the wear effect's busy flag. The worn items live in DollSkinController; cells
 * derive their marks from it, and the page's lastButton remembers a marked cell. A locked item is
 * still put on, as a try-on, while OnAdTapped opens the unlock offer. The offer's actions later
 * store the new state and call UnlockItem, which refreshes the cell and repeats the tap.
 */
#include "dolls/dressup/ItemButton.h"

#include <cstdio>

#include "core/DollConst.h"
#include "core/UserData.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollUtilities.h"
#include "dolls/EffectWearItem.h"
#include "dolls/SpriteIds.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpLog.h"
#include "dolls/dressup/PopupUnlockItem.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/PaintCard.h"
#include "dolls/makeup/TutorialMakeup.h"
#include "dolls/tutorial/TutorialManager.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// These slots share one tab, where several cells can be marked at once, so the single lastButton
// is not enough to clear marks there.
bool IsComboSlot(int slot) {
    return slot == 8 || slot == 10 || slot == DollConst::INDEX_TAB_OTHERS;
}

// The paint card an item of a makeup slot fills.
int CardOfSlot(int slot) {
    switch (slot) {
        case 7:
            return 0;  // lip: lipstick
        case 4:
            return 1;  // mascara
        case 3:
            return 2;  // eyebrow: eye pencil
        case 5:
            return 3;  // eyeshadow: eye cushion
        case 6:
            return 4;  // cushion
        default:
            return -1;
    }
}

std::string SpriteName(const std::string& path) {
    auto slash = path.find_last_of('/');
    // A path such as "a/b/hat" gives "hat"; one without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

engine::Signal<>& ItemButton::onItemUnlocked() {
    // One signal shared by the buttons, created on first use.
    static engine::Signal<> signal;
    return signal;
}

std::string ItemButton::LoanText(std::int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char buffer[32];
    // Hours and minutes, with seconds dropped: 3725 seconds give "01:02", and the last minute of a
    // loan reads "00:00".
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld",
                  static_cast<long long>(secondsLeft / 3600),
                  static_cast<long long>(secondsLeft % 3600 / 60));
    return buffer;
}

bool ItemButton::IsLoanRunning(std::int64_t state, std::int64_t now) {
    // The state is the moment the loan ends. The upper bound turns down an end further off than a
    // full loan could reach, which would appear if the time had gone backwards.
    return now < state && state - now <= MAX_LOAN_SECOND_RANGE;
}

void ItemButton::UpdateData() {
    // Cells are pooled, so availability and the timer badge start afresh instead of keeping what
    // the previous item left.
    isAvailable = true;
    isTabOther = IsComboSlot(decoreId);
    DollSkinController* dollSkin = DollSkinController::Instance();
    engine::GameObject* timerBadge =
        textLoanTimer ? textLoanTimer->gameObject()->parent() : nullptr;
    if (timerBadge) timerBadge->SetActive(false);
    if (unlockCondition == ItemConditionType::AD || unlockCondition == ItemConditionType::BUY) {
        id = SpriteIds::IdOf(iconSprite);
        int state = UserData::GetCharacterItemUnlockState(id);
        bool unlocked = false;
        // The stored number has two meanings: above ITEM_NEW_STATE_ID it is the end time of a
        // loan, otherwise it is a plain state in which a positive value means unlocked.
        if (state > DollConst::ITEM_NEW_STATE_ID) {
            std::int64_t now = dollSkin ? dollSkin->currentTimestamp : 0;
            if (IsLoanRunning(state, now)) {
                if (timerBadge) timerBadge->SetActive(true);
                if (textLoanTimer) textLoanTimer->text = LoanText(state - now);
                unlocked = true;
            } else {
                // A loan that has run out is written back as locked, so later refreshes read a
                // plain state.
                UserData::SetCharacterItemUnlockState(id, DollConst::ITEM_LOCKED_STATE_ID);
            }
        } else {
            unlocked = state > 0;
        }
        // Items of this kind count as available whatever is stored; the state read above still
        // decides the new tag.
        if (unlockCondition == ItemConditionType::BUY) unlocked = true;
        if (!unlocked) {
            if (dollSkin) dollSkin->AddLockedIcon(iconSprite);
            isAvailable = false;
        }
        if (objNewTag) objNewTag->SetActive(state == DollConst::ITEM_NEW_STATE_ID);
    } else if (objNewTag) {
        objNewTag->SetActive(false);
    }
    if (objAdIcon) objAdIcon->SetActive(!isAvailable);
    UpdateView();
}

void ItemButton::UpdateView() {
    UpdateSelected();
    if (isNoneItem) {
        // The none cell is hidden in slots that may not be left empty, and during the tutorial.
        // Other cells' visibility is not touched here.
        bool hidden = DollUtilities::isNotAllowNone(decoreId) ||
                      DollUtilities::isFaceNotAllowNone(decoreId) ||
                      DollSkinController::IsTutorialRunning();
        gameObject()->SetActive(!hidden);
    }
}

bool ItemButton::IsMarked(const DollSkinController& dollSkin) const {
    // The combined tab's none cell is marked while hats, bracelets and slot 16 are empty together;
    // wearing one bracelet is enough to unmark it.
    if (isNoneItem && decoreId == DollConst::INDEX_TAB_OTHERS)
        return dollSkin.Selected(8) == -1 && dollSkin.Selected(10) == -1 &&
               dollSkin.Selected(16) == -1;
    return dollSkin.Selected(decoreId) == decoreItemIndex;
}

void ItemButton::UpdateSelected() {
    DollSkinController* dollSkin = DollSkinController::Instance();
    bool marked = dollSkin && IsMarked(*dollSkin);
    SetSelectedImage(marked);
    // UpdateClicked needs this to clear the old mark when another cell is tapped.
    if (marked && decorePage) decorePage->lastButton = engine::Ref<ItemButton>(this);
}

void ItemButton::SetSelectedImage(bool selected) {
    if (objSelectedBG) objSelectedBG->SetActive(selected);
    if (objSelectedChecked) objSelectedChecked->SetActive(selected);
}

void ItemButton::ResetImageColor() {
    if (image) image->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

void ItemButton::OnClick() {
    EffectWearItem* effect = EffectWearItem::Instance();
    // Taps made while an item's effect is playing are dropped.
    if (effect && effect->IsEffectPlaying) return;
    DollSkinController* dollSkin = DollSkinController::Instance();
    if (!dollSkin) return;
    if (effect) {
        // Raised before the item changes, and lowered again below or in CheckDisableTap when no
        // effect follows.
        effect->IsEffectPlaying = true;
        auto& rt = engine::RectTransform::Of(*gameObject());
        rt.SyncChain();
        effect->PosButtonItem = gameObject()->transform().position();
    }
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->NextTutorialStep();
    if (decoreId == static_cast<int>(DollItemType::lip)) {
        if (TutorialMakeup* hint = TutorialMakeup::Instance()) hint->Show();
    }
    UpdateClicked();
    // Nothing was drawn with an effect (a face item, a tap that changed
    // nothing): the next tap must not wait for a punch that never comes.
    if (effect && !dollSkin->characterImage) effect->IsEffectPlaying = false;
}

void ItemButton::UpdateClicked() {
    DollSkinController* dollSkin = DollSkinController::Instance();
    if (!dollSkin) return;
    if (isAvailable) {
        // Choosing an available item ends the try-on in its slot. A locked one opens the offer
        // instead, and the code below still puts it on.
        dollSkin->RemoveTryAdItem(decoreId);
    } else {
        OnAdTapped();
    }
    if (DollUtilities::isMakeupTab(decoreId) && dollSkin->makeupToolHolder)
        dollSkin->makeupToolHolder->SetActive(true);
    // Done before the early return below, so a tap that takes the item off also uses up its new
    // tag.
    if (objNewTag && objNewTag->activeSelf()) {
        UserData::SetCharacterItemUnlockState(id, DollConst::ITEM_UNLOCKED_STATE_ID);
        objNewTag->SetActive(false);
    }
    if (CheckDisableTap(*dollSkin)) return;
    // The old mark must go before UpdateSelected makes this cell the lastButton.
    if (!isTabOther && decorePage && decorePage->lastButton && decorePage->lastButton.get() != this)
        decorePage->lastButton->SetSelectedImage(false);
    CheckMakeups();
    if (isNoneItem) {
        if (decoreId == DollConst::INDEX_TAB_OTHERS) {
            // The none cell stands for three slots here, so each of them is emptied.
            for (int slot : {8, 10, 16}) dollSkin->ChangeDecoreItem(slot, -1);
            UpdateOthersTabSelectedButtons();
        } else {
            dollSkin->ChangeDecoreItem(decoreId, -1);
            if (decorePage) decorePage->SetSelectedItem(-1);
        }
        DressUpLog::Sound(0);
    } else {
        dollSkin->ChangeDecoreItem(decoreId, decoreItemIndex);
        if (isTabOther) {
            UpdateOthersTabSelectedButtons();
        } else if (decorePage) {
            // Reads the selection back from the controller, so it has to follow ChangeDecoreItem.
            UpdateSelected();
        }
        DressUpLog::Sound(6);
    }
}

// Returns true when the tap hit the item already worn and took it off, which ends the click. In
// slots that may not be empty it returns false, and the same item is simply applied again.
bool ItemButton::CheckDisableTap(DollSkinController& dollSkin) {
    if (decoreItemIndex < 0) return false;
    if (DollUtilities::isNotAllowNone(decoreId) || DollUtilities::isFaceNotAllowNone(decoreId))
        return false;
    if (dollSkin.Selected(decoreId) != decoreItemIndex) return false;
    dollSkin.ChangeDecoreItem(decoreId, -1);
    if (EffectWearItem* effect = EffectWearItem::Instance()) effect->IsEffectPlaying = false;
    if (isTabOther) {
        UpdateOthersTabSelectedButtons();
    } else if (decorePage) {
        SetSelectedImage(false);
        decorePage->SetSelectedItem(-1);
    }
    return true;
}

void ItemButton::CheckMakeups() {
    DollSkinController* dollSkin = DollSkinController::Instance();
    int card = CardOfSlot(decoreId);
    // Slots without a paint card give -1 and are passed over.
    if (!dollSkin || card < 0) return;
    if (PaintCard* paint = dollSkin->GetScratch(card)) paint->Fill();
}

void ItemButton::UpdateOthersTabSelectedButtons() {
    if (!decorePage) return;
    // One tap can change several marks: putting on a hat also unmarks the none cell. Inactive pool
    // cells are skipped.
    for (ItemButton* cell : decorePage->CellsInOrder()) {
        if (cell->gameObject()->activeSelf()) cell->UpdateSelected();
    }
}

void ItemButton::OnAdTapped() {
    DollSkinController* dollSkin = DollSkinController::Instance();
    if (!dollSkin) return;
    PopupUnlockItem* offer = dollSkin->popupUnlockItem.get();
    // The offer's actions run after this call has returned, so they hold a reference they can test
    // instead of a bare pointer.
    engine::Ref<ItemButton> self(this);
    int slot = decoreId;
    int itemId = id;
    std::string icon = iconSprite;
    auto unlockWith = [self, slot](int state, const char* event) {
        DollSkinController* skin = DollSkinController::Instance();
        if (!skin || !self) return;
        // -1 first, so that UpdateClicked puts the item on instead of
        // taking it off again.
        (*skin->listItemIdSelected)[static_cast<std::size_t>(slot)] = -1;
        // Must be stored before UnlockItem, whose UpdateData reads it back; otherwise the repeated
        // tap would find the item locked and open the offer again.
        UserData::SetCharacterItemUnlockState(self->id, state);
        DressUpLog::Event(event, "item_name", "item_" + SpriteName(self->iconSprite));
        self->UnlockItem();
    };
    if (offer) {
        offer->useGemAction = [unlockWith] {
            unlockWith(DollConst::ITEM_UNLOCKED_STATE_ID, "unlock_item_by_gem");
        };
        // The item is unlocked from the callback given to ShowVideo, not when the video is
        // requested. Without an ads controller nothing happens.
        offer->watchAdAction = [unlockWith, icon] {
            GameServiceController* hub = GameServiceController::Instance();
            if (!hub || !hub->adsController) return;
            hub->adsController->ShowVideo(
                "character_item_unlock", "item_" + SpriteName(icon), [unlockWith] {
                    DollSkinController* skin = DollSkinController::Instance();
                    if (!skin) return;
                    // Counted from the time of the callback, so the loan starts at full length,
                    // exactly the longest that IsLoanRunning accepts.
                    unlockWith(static_cast<int>(skin->currentTimestamp + MAX_LOAN_SECOND_RANGE),
                               "unlock_item_by_ad");
                });
        };
        if (offer->imageItem) offer->imageItem->sprite = icon;
        // Off first: an offer still closing from the last tap opens afresh.
        offer->gameObject()->SetActive(false);
        offer->gameObject()->SetActive(true);
        offer->UpdateView();
    }
    (void)itemId;
    // Records the slot as a try-on even when there is no offer to show, so that a change of tab
    // can take the item off.
    dollSkin->AddTryAdItem(slot);
}

void ItemButton::UnlockItem() {
    DollSkinController* dollSkin = DollSkinController::Instance();
    if (dollSkin) dollSkin->ShowPopupReceiveItem(iconSprite);
    // Has to run before UpdateClicked, which would treat the item as locked until isAvailable is
    // set again.
    UpdateData();
    UpdateClicked();
    DressUpLog::Event("unlock_item", {{"item_category", std::string(DollItemTypeName(decoreId))},
                                      {"item_name", SpriteName(iconSprite)},
                                      {"unlock_type", "video_rewarded"}});
    // Counted here, once the item is really unlocked.
    onItemUnlocked().Invoke();
}
