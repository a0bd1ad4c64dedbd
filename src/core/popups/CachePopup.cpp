/*
 * Opens one popup through a holder object. The popup is either the preset `cache` object or an
 * instance made under the holder, and objCache remembers it for as long as it lives. OnShow and
 * Prepare share MakePopup, so the animator and the close hook are in place before the popup is
 * switched on. Closing runs through the animator, whose completion switches the holder off.
 */
#include "core/popups/CachePopup.h"

#include "core/popups/AnimationPopup.h"
#include "core/popups/DeviceForm.h"
#include "log/Debug.h"
#include "resources/Resources.h"

std::string CachePopup::GetPrefabName() const {
    std::string path = PREFAB_FOLDER;
    // With checkTablet set on a tablet, "PopupStore" becomes "Popups/tablet_PopupStore"; otherwise
    // it is "Popups/PopupStore".
    if (checkTablet && DeviceForm::IsTablet()) path += TABLET_PREFIX;
    return path + popupFileName;
}

void CachePopup::OnShow() {
    // A popup that destroyed itself on hide (or went with its scene) is made again.
    if (!objCache && !MakePopup()) {
        // Off again, so the next activation runs OnEnable and retries the load.
        gameObject()->SetActive(false);
        return;
    }
    objCache->SetActive(true);
}

bool CachePopup::Prepare() {
    return objCache || MakePopup();
}

void CachePopup::OnHide() {
    if (AnimationPopup* animator = popupAnimation.get()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}

bool CachePopup::MakePopup() {
    engine::GameObject* popup = cache.get();
    if (!popup) {
        std::string path = GetPrefabName();
        popup = engine::Resources::Instantiate(path, gameObject());
        if (!popup) {
            engine::Debug::LogWarning("CachePopup: nothing to open at \"" + path + "\"");
            return false;
        }
    }
    objCache = popup;
    AnimationPopup* animator = popup->GetComponent<AnimationPopup>();
    if (!animator) animator = popup->GetComponentInChildren<AnimationPopup>(true);
    popupAnimation = animator;
    if (animator) {
        // Keep whatever the popup listens for itself, then switch the holder
        // off once the close has ended.
        engine::Ref<engine::GameObject> holder(gameObject());
        auto own = animator->onCompleted;
        animator->onCompleted = [own, holder](bool isShow) {
            if (own) own(isShow);
            if (!isShow && holder) holder->SetActive(false);
        };
    }
    return true;
}
