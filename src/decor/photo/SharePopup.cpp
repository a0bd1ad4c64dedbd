/*
 * Shows the last captured picture with four buttons that pass the player's choice to the decor
 * scene controller. Show borrows the sprite from the screenshot flash popup, so the flash has to
 * receive its picture first. Each handler looks up the controller at the time of the tap and
 * closes the popup even when there is none.
 */
#include "decor/photo/SharePopup.h"

#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "decor/photo/ScreenshotFX.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

SharePopup* SharePopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "Your photo", {900.0f, 1640.0f});
    auto* popup = parts.root->AddComponent<SharePopup>();
    engine::GameObject* body = parts.body->gameObject();
    engine::RectTransform* picture =
        DecoreUi::Rect(body, "imgImagePhoto", {0.5f, 1.0f}, {0.0f, -490.0f}, {540.0f, 960.0f});
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    popup->imgImagePhoto = engine::Ref<engine::Image>(image);
    engine::Ref<SharePopup> self(popup);
    using Action = void (SharePopup::*)();
    // The buttons form a two by two grid: x = -190 and 190 at width 360 leaves 20 between columns,
    // and y = 200 and 60 at height 120 leaves 20 between rows. The stored callback tests self, so
    // it does nothing once the popup is gone.
    auto button = [&](const char* name, const char* sprite, const char* text, engine::Vec2 pos,
                      Action action) {
        DecoreUi::SpriteButton(body, name, sprite, text, {0.5f, 0.0f}, pos, {360.0f, 120.0f},
                               [self, action] {
                                   if (self) (self.get()->*action)();
                               });
    };
    button("buttonDownload", "UI/button_secondary", "Download", {-190.0f, 200.0f},
           &SharePopup::OnDownloadTapped);
    button("buttonShare", "UI/button_secondary", "Share", {190.0f, 200.0f},
           &SharePopup::OnShareTapped);
    button("buttonSaveToGallery", "UI/button_primary", "To gallery", {-190.0f, 60.0f},
           &SharePopup::OnSaveToGallery);
    button("buttonDone", "UI/button_primary", "Done", {190.0f, 60.0f}, &SharePopup::OnDoneTapped);
    return popup;
}

void SharePopup::Show() {
    gameObject()->SetActive(true);
    // The flash's picture, when there is one; otherwise the popup keeps what it had.
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    if (!bridge || !bridge->popupCacheScreenshotFz || !imgImagePhoto) return;
    if (auto* fx = bridge->popupCacheScreenshotFz->GetOriginComponent<ScreenshotFX>()) {
        // Just the sprite name is taken over, so the picture stays here after the flash has
        // closed.
        if (fx->targetImage && !fx->targetImage->sprite.empty())
            imgImagePhoto->sprite = fx->targetImage->sprite;
    }
}

void SharePopup::Hide() {
    gameObject()->SetActive(false);
}

// The data is saved before the popup closes; without a controller nothing is saved and the popup
// just closes.
void SharePopup::OnDoneTapped() {
    if (auto* view = DecoreSceneController::Instance()) view->SaveData();
    Hide();
}

// Hidden before the controller is called, so that the popup is not on the screen when the view
// handles the screenshot.
void SharePopup::OnDownloadTapped() {
    Hide();
    if (auto* view = DecoreSceneController::Instance()) view->OnSaveScreenshotTapped();
}

// Same order as for the download: the popup goes first, then the view shares the screen.
void SharePopup::OnShareTapped() {
    Hide();
    if (auto* view = DecoreSceneController::Instance()) view->OnShareScreenshotTapped();
}

// Here the controller is called first and the popup closes after it, the reverse of the download
// and share handlers.
void SharePopup::OnSaveToGallery() {
    if (auto* view = DecoreSceneController::Instance()) view->OnSaveToGallery();
    Hide();
}
