// CachePopup: a holder that makes its popup from a resource the first time
// it is opened and keeps it for the next time. Activating the holder opens
// the popup; the popup's close switches the holder off again. MainPopupBridge
// and screens with popups of their own use it.
#pragma once

#include <string>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

class AnimationPopup;

class CachePopup : public engine::Component {
public:
    static constexpr const char* PREFAB_FOLDER = "Popups/";
    static constexpr const char* TABLET_PREFIX = "tablet_";

    // An already existing popup to use instead of loading one; optional.
    engine::Ref<engine::GameObject> cache;
    std::string popupFileName;
    // On a tablet, load "Popups/tablet_" + popupFileName instead.
    bool checkTablet = false;

    engine::Ref<engine::GameObject> objCache;    // the popup once made
    engine::Ref<AnimationPopup> popupAnimation;  // its animator, if it has one

    void OnEnable() override { OnShow(); }

    // Makes the popup when there is none yet, then opens it. A resource
    // that cannot be loaded leaves the holder empty and switched off.
    void OnShow();
    // Asks the popup to close; a popup with no animator just goes.
    void OnHide();
    std::string GetPrefabName() const;
    // Makes the popup when there is none yet, without opening it (the holder
    // is off), so an opener can set it up and hand it its callbacks before
    // the opening runs them. False when it cannot be made.
    bool Prepare();

    // A part of the made popup (its own or a child's component), or null.
    template <class T>
    T* GetOriginComponent() const {
        engine::GameObject* popup = objCache.get();
        return popup ? popup->GetComponentInChildren<T>(true) : nullptr;
    }

private:
    bool MakePopup();
};
