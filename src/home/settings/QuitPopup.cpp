/*
 * Asks whether to quit the game, with an ad panel below the frame. Build wires "Quit" to the popup
 * bridge, or straight to the application when there is no bridge, and "Stay" to the hide
 * animation. The panel starts off, and OnEnable turns it on if the user data allows it and the
 * active scene is not a home scene.
 */
#include "home/settings/QuitPopup.h"

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/Time.h"
#include "services/ads/NativeAdPanel.h"
#include "services/native/NativeAdPrefabs.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* QuitPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "QuitPopup", "Quit game", {880.0f, 860.0f});
    auto* popup = parts.root->AddComponent<QuitPopup>();
    UiImage::Add(
        UiRect::Create("QuitPicture", parts.body, UiPlace::At({0.0f, 190.0f}, {220.0f, 220.0f})),
        "UI/quit_door", false);
    engine::RectTransform* message = UiRect::Create(
        "QuitMessageArea", parts.body, UiPlace::Fill().Anchors({0.0f, 0.3f}, {1.0f, 0.62f}));
    UiLabel::Fill(message, "QuitMessage", "Leaving already? Your dolls will wait for you.",
                  {.fontSize = 44});
    AnimationPopup* animator = parts.animator;
    auto [yes, no] = UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE,
                                   {"ButtonQuitYes", "Quit", "UI/button_primary",
                                    [] {
                                        // The bridge is looked up at the tap, not at build time,
                                        // so one created later is still used. The handler captures
                                        // nothing and so does not depend on this popup's lifetime.
                                        if (MainPopupBridge* bridge = MainPopupBridge::Instance()) {
                                            bridge->OnQuitTapped();
                                        } else {
                                            engine::Application::Quit();
                                        }
                                    }},
                                   {"ButtonQuitNo", "Stay", "UI/button_secondary"});
    (void)yes;
    // UiChoice got no handler for "Stay", so the hide is connected here.
    no->onClick.Connect(animator, [animator] { animator->OnHide(); });
    auto* panel = Extensions::NativeAdAdmob::NativeAdPrefabs::BuildPanel(
        &engine::RectTransform::Of(*parts.root), NATIVE_PLACEMENT, {0.0f, -640.0f});
    popup->nativeExit = panel->gameObject();
    // Kept off until OnEnable has checked both the setting and the scene.
    panel->gameObject()->SetActive(false);
    return parts.root;
}

bool QuitPopup::NativeAllowedHere() {
    const std::string& scene = engine::Engine::Get().scenes().GetActiveScene().name();
    // Matches part of the name, so any scene whose name contains HOME_SCENE_NAME is refused, not
    // just an exact match. The comparison is case-sensitive.
    return scene.find(HOME_SCENE_NAME) == std::string::npos;
}

void QuitPopup::OnEnable() {
    if (!nativeExit) return;
    // Switched off first, so a panel left on by an earlier opening does not stay up when the
    // setting or the scene has changed since. Both are read again at each enable.
    nativeExit->SetActive(false);
    if (UserData::nativeExit() && NativeAllowedHere()) nativeExit->SetActive(true);
}
