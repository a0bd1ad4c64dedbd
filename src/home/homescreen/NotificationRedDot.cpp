/*
 * Puts a red dot on a home button and shows or hides it by testing stored user data for the
 * button's kind, again on each refresh signal.
 */
#include "home/homescreen/NotificationRedDot.h"

#include "core/UserData.h"
#include "core/popups/PopupHooks.h"
#include "core/ui/kit/UiBadge.h"
#include "dolls/DollUtilities.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

// The kind and the badge are set only after the component exists, so the Refresh here is what
// gives the dot its first correct state.
NotificationRedDot* NotificationRedDot::Add(engine::RectTransform* button, Kind kind) {
    UiBadge* badge = UiBadge::Dot(button, "NotiDot");
    auto* dot = button->gameObject()->AddComponent<NotificationRedDot>();
    dot->kind = kind;
    dot->dot_ = badge->gameObject();
    dot->Refresh();
    return dot;
}

bool NotificationRedDot::ShouldShow(Kind kind, bool questEnabled) {
    switch (kind) {
        case Kind::Login:
            return UserData::dateSignin() != DollUtilities::GetTodayString();
        case Kind::Spin:
            return UserData::spinTicket() > 0;
        case Kind::Wardrobe:
            return UserData::isGotNewSkin();
        case Kind::Shop:
            // One page with a version of 0 or less is enough: versions 3 and 0 still show the dot.
            return UserData::shopVersionPremium() <= 0 || UserData::shopVersionSpecial() <= 0;
        case Kind::Quest:
            return questEnabled;
    }
    return false;
}

// Each dot listens to all three signals whatever its kind; an unrelated signal just repeats the
// same test.
void NotificationRedDot::Awake() {
    UserData::hooks().refreshSpinDot.Connect(this, [this] { Refresh(); });
    UserData::hooks().refreshWardrobeDot.Connect(this, [this] { Refresh(); });
    PopupHooks::Get().showHomeNativeAd.Connect(this, [this] { Refresh(); });
}

void NotificationRedDot::Refresh() {
    if (dot_) dot_->SetActive(ShouldShow(kind, questEnabled));
}
