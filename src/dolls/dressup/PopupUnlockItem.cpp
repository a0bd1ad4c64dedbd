#include "dolls/dressup/PopupUnlockItem.h"

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "dolls/dressup/DressUpLog.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"

void PopupUnlockItem::OnEnable() {
    UpdateView();
}

void PopupUnlockItem::UpdateView() {
    if (buttonPrice) buttonPrice->SetInteractable(UserData::coin() >= unlock_price);
}

bool PopupUnlockItem::IsShown() const {
    return gameObject()->activeInHierarchy();
}

void PopupUnlockItem::OnGemTapped() {
    // The button is disabled below the price; a tap that still gets here
    // (a script, a balance spent meanwhile) must not go negative.
    if (UserData::coin() < unlock_price) {
        UpdateView();
        return;
    }
    UserData::coin(UserData::coin() - unlock_price);
    auto action = useGemAction;
    if (action) action();
    OnHide();
}

void PopupUnlockItem::OnAdTapped() {
    auto action = watchAdAction;
    OnHide();
    if (action) action();
}

void PopupUnlockItem::ClosePopupItem() {
    DressUpLog::Sound(0);
    OnHide();
}

void PopupUnlockItem::OnHide() {
    if (!gameObject()->activeSelf()) return;
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}
