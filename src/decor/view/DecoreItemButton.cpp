/*
 * Keeps a cell's lock and tag in step with the stored unlock state and decides what a tap does: a
 * locked cell asks for a rewarded video, an unlocked one hands its item to the open view. For
 * cells behind a video, a state of 0 or less is locked, 1 is unlocked and 2 is unlocked but
 * unused.
 */
#include "decor/view/DecoreItemButton.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "decor/DecorAds.h"
#include "decor/DecorAnalytics.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "decor/view/DecoreSceneController.h"
#include "runtime/GameObject.h"

void DecoreItemButton::Refresh() {
    isAvailable = true;
    bool isNew = false;
    if (unlockCondition == ItemConditionType::AD) {
        int state = UserData::GetImageItemUnlockState(decoreId, decoreItemIndex);
        isAvailable = state > 0;
        isNew = state == 2;
    }
    if (adIcon) adIcon->SetActive(!isAvailable);
    if (newTag) newTag->SetActive(isNew);
}

void DecoreItemButton::OnTapped() {
    if (!isAvailable) {
        engine::Ref<DecoreItemButton> self(this);
        DecorAds::ShowVideo(UNLOCK_PLACEMENT, "item_" + pictureName, [self] {
            if (self) self->OnRewarded();
        });
        return;
    }
    UseItem();
}

void DecoreItemButton::OnRewarded() {
    // Stored as 1 and not 2, because UseItem below uses the item at once and no tag is needed.
    UserData::SetImageItemUnlockState(decoreId, decoreItemIndex, 1);
    if (GameManagerData* m = GameManagerData::Instance()) {
        if (auto* view = DecoreSceneController::Instance()) {
            m->ShowPopupReceiveItem(view->imageDecoreConfig->Sprite(decoreId, decoreItemIndex));
        }
    }
    isAvailable = true;
    if (adIcon) adIcon->SetActive(false);
    DecorAnalytics::LogUnlockItem(DecoreItemConfigScriptable::CategoryName(decoreId), pictureName);
    UseItem();
}

void DecoreItemButton::UseItem() {
    // First use turns a stored 2 into 1, so the next Refresh leaves the tag off.
    if (newTag && newTag->activeSelf()) {
        UserData::SetImageItemUnlockState(decoreId, decoreItemIndex, 1);
        newTag->SetActive(false);
    }
    if (auto* view = DecoreSceneController::Instance())
        view->OnImageItemTapped(decoreId, decoreItemIndex);
}
