/*
 * Asks whether to leave the current screen, with an ad panel below the frame. Build wires the
 * answers and leaves the panel off; OnEnable then sets the panel from the user data and switches
 * the main canvas to camera rendering, which OnDisable reverses. "Stay" just hides the popup.
 * "Leave" hides it and then runs the opener's action, or loads the home scene if there is none.
 */
#include "home/settings/BackPopup.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/MainCanvas.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "runtime/GameObject.h"
#include "services/ads/NativeAdPanel.h"
#include "services/native/NativeAdPrefabs.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* BackPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "PopupBack", "Go back?", {880.0f, 860.0f});
    auto* popup = parts.root->AddComponent<BackPopup>();
    popup->animator = parts.animator;
    UiImage::Add(
        UiRect::Create("BackPicture", parts.body, UiPlace::At({0.0f, 190.0f}, {220.0f, 220.0f})),
        "UI/back_home", false);
    engine::RectTransform* message = UiRect::Create(
        "BackMessageArea", parts.body, UiPlace::Fill().Anchors({0.0f, 0.3f}, {1.0f, 0.62f}));
    UiLabel::Fill(message, "BackMessage", "Leave this look and go back home?", {.fontSize = 44});
    // The Yes handler goes through this reference and tests it, so a tap after the popup is
    // destroyed does nothing.
    engine::Ref<BackPopup> self(popup);
    AnimationPopup* animator = parts.animator;
    auto [yes, no] = UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE,
                                   {"ButtonBackYes", "Leave", "UI/button_primary",
                                    [self] {
                                        if (self) self->OnYesTapped();
                                    }},
                                   {"ButtonBackNo", "Stay", "UI/button_secondary"});
    (void)yes;
    // UiChoice got no handler for "Stay", so its click is connected here.
    no->onClick.Connect(animator, [animator] { animator->OnHide(); });
    auto* panel = Extensions::NativeAdAdmob::NativeAdPrefabs::BuildPanel(
        &engine::RectTransform::Of(*parts.root), NATIVE_PLACEMENT, {0.0f, -640.0f});
    popup->nativeExitGameplay = panel->gameObject();
    // Off until OnEnable has read the setting, so the panel is not left showing by default.
    panel->gameObject()->SetActive(false);
    return parts.root;
}

// The setting is read at each enable, so a changed value takes effect at the next opening. The
// canvas change must stay paired with the one in OnDisable, or the canvas would remain in camera
// mode after closing.
void BackPopup::OnEnable() {
    if (nativeExitGameplay) nativeExitGameplay->SetActive(UserData::nativeExitGameplay());
    if (MainCanvas* canvas = MainCanvas::Current()) canvas->ChangeToCameraRenderMode();
}

void BackPopup::OnDisable() {
    if (MainCanvas* canvas = MainCanvas::Current()) canvas->ChangeToOverlay();
}

void BackPopup::OnYesTapped() {
    // Copied before the hide starts, so the call no longer depends on the member or on what hiding
    // does to it.
    std::function<void()> action = actionYesTapped;
    if (animator) animator->OnHide();
    if (action) {
        // The fallback needs a game manager; without one, and without an action, the popup merely
        // hides.
        action();
    } else if (GameManagerData* manager = GameManagerData::Instance()) {
        manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
    }
}
