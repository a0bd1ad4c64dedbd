/*
 * Shows the avatars as a grid of buttons and saves the player's choice. Build makes one button per
 * icon in the config and records it in the popup's list, where its position is the avatar's index;
 * UpdateButtons and OnAvatarTapped rely on that. A tap stores the choice at once and redraws the
 * marks, while OK closes the popup and has the profile popup and the home screen redraw their
 * avatars.
 */
#include "home/homescreen/PopupAvatar.h"

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/homescreen/HomeController.h"
#include "home/homescreen/PopupProfile.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* PopupAvatar::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, HomeController::AVATAR_POPUP,
                                                    "Choose avatar", {960.0f, 1400.0f});
    auto* popup = parts.root->AddComponent<PopupAvatar>();
    popup->avatarConfig =
        engine::Resources::Load<AvatarSpriteConfigScriptable>("Config/AvatarSpriteConfig");
    // Without a config both lists are empty and the popup opens with no avatars. Mixing the member
    // with a temporary makes the expression a copy, which the reference keeps alive until Build
    // returns.
    const auto& icons =
        popup->avatarConfig ? popup->avatarConfig->avatarIcons : std::vector<std::string>{};
    const auto& backgrounds =
        popup->avatarConfig ? popup->avatarConfig->avatarBackgrounds : std::vector<std::string>{};
    const int columns = 4;
    const float cell = 190.0f;
    for (int k = 0; k < static_cast<int>(icons.size()); ++k) {
        // Subtracting 1.5 centres four columns. With a step of 190 + 16 = 206, avatar 5 is in
        // column 1 of row 1, at x = -0.5 * 206 = -103 and y = -130 - 206 = -336 from the top.
        // Another column count needs another offset than 1.5.
        const float x = (static_cast<float>(k % columns) - 1.5f) * (cell + 16.0f);
        const float y = -130.0f - static_cast<float>(k / columns) * (cell + 16.0f);
        engine::Button* b = UiButton::Add(parts.body, "ButtonAvatar" + std::to_string(k), "",
                                          UiPlace::At({x, y}, {cell, cell}).Anchor({0.5f, 1.0f}),
                                          {.sprite = "Home/avatar_frame"},
                                          [popup, k] { popup->OnAvatarTapped(k); });
        engine::RectTransform* rt = &engine::RectTransform::Of(*b->gameObject());
        engine::RectTransform* bg =
            UiRect::Create("Background", rt, UiPlace::Fill().Inset(16.0f, 16.0f, 16.0f, 16.0f));
        // Backgrounds repeat when there are fewer of them than icons: with 3, avatar 4 gets
        // background 1. OnAvatarTapped saves the index by the same rule, so change both together.
        UiImage::Add(bg, backgrounds.empty() ? "" : backgrounds[k % backgrounds.size()], false);
        engine::RectTransform* icon =
            UiRect::Create("Icon", bg, UiPlace::Fill().Inset(8.0f, 8.0f, 8.0f, 8.0f));
        UiImage::Add(icon, icons[k], false);
        engine::RectTransform* selected =
            UiRect::Create("Selected", rt, UiPlace::At({60.0f, -60.0f}, {64.0f, 64.0f}));
        UiImage::Add(selected, "UI/check", false);
        engine::RectTransform* locked = UiRect::Create("Locked", rt, UiPlace::Fill());
        UiImage::Add(locked, "Home/avatar_locked", false);
        popup->buttons.push_back({b, selected->gameObject(), locked->gameObject()});
    }
    AnimationPopup* animator = parts.animator;
    UiButton::Add(parts.body, "ButtonOk", "OK",
                  UiPlace::At({0.0f, 90.0f}, {360.0f, 132.0f}).Anchor({0.5f, 0.0f}), {},
                  [popup] { popup->OnOkTapped(); });
    (void)animator;
    return parts.root;
}

// Redrawn each time the popup is enabled, since the locks and the selection may have changed while
// it was closed.
void PopupAvatar::OnEnable() {
    UpdateButtons();
    if (GameServiceController* hub = GameServiceController::Instance()) {
        if (hub->firebaseEvent) hub->firebaseEvent->LogEvent("popup_avatar_show");
    }
}

void PopupAvatar::UpdateButtons() {
    const int n = static_cast<int>(buttons.size());
    const int lockedCount = UserData::countLockedAvatar();
    for (int k = 0; k < n; ++k) {
        AvatarButton& b = buttons[k];
        const bool locked = IsLocked(k, n, lockedCount);
        if (engine::GameObject* s = b.selected.get()) s->SetActive(k == UserData::selectedAvatar());
        // Both ways: an avatar the trophy road unlocked is choosable again.
        if (engine::Button* button = b.button.get()) button->SetInteractable(!locked);
        if (engine::GameObject* l = b.locked.get()) l->SetActive(locked);
    }
}

void PopupAvatar::OnAvatarTapped(int k) {
    const int n = static_cast<int>(buttons.size());
    // Tests the lock again instead of relying on the button being disabled; a bad index or a
    // locked avatar leaves the saved choice as it was.
    if (k < 0 || k >= n || IsLocked(k, n, UserData::countLockedAvatar())) return;
    UserData::selectedAvatar(k);
    const int backgrounds =
        avatarConfig ? static_cast<int>(avatarConfig->avatarBackgrounds.size()) : 0;
    UserData::selectedAvatarBackground(backgrounds > 0 ? k % backgrounds : k);
    UpdateButtons();
    if (GameServiceController* hub = GameServiceController::Instance()) {
        if (hub->firebaseEvent)
            hub->firebaseEvent->LogEvent("popup_avatar_change", "avatar_index", k);
    }
}

// The choice is already stored by now, so this only closes and redraws. Either screen may be
// absent and is then skipped.
void PopupAvatar::OnOkTapped() {
    if (AnimationPopup* animator = gameObject()->GetComponent<AnimationPopup>()) animator->OnHide();
    if (PopupProfile* profile = PopupProfile::Instance()) profile->RefreshAvatar();
    if (HomeController* home = HomeController::Instance()) home->RefreshAvatar();
}
