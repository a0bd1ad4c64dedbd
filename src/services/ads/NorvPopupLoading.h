// NorvPopupLoading: the short "loading" popup of the plug-in canvas that the
// ad manager puts up before a full-screen ad, with an optional ad badge. It
// hides itself after its time-out so that it can never stay up for good.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Scheduler.h"

namespace engine {
class GameObject;
}

class NorvPopupLoading : public engine::Component {
public:
    // The ad badge shown with the popup.
    engine::Ref<engine::GameObject> IconAds;

    // Shows the popup; hides it after `timeOut` real seconds unless hidden before.
    void ShowLoading(bool isHasIconAd, float timeOut);
    void HideLoading();
    bool isShowing() const;

    // Builds the popup (a dim backdrop, a label and the badge) under `parent`, hidden.
    static NorvPopupLoading* Build(engine::GameObject* parent);

private:
    engine::Scheduler::TaskId hideTask_ = 0;
};
