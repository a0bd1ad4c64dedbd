/*
 * Builds the offline notice as a framed popup with an icon, a message and an OK button whose tap
 * runs the frame animator's hide.
 */
#include "home/homescreen/PopupNoInternet.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/homescreen/HomeController.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* PopupNoInternet::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, HomeController::NO_INTERNET_POPUP, "Offline", {900.0f, 880.0f});
    engine::RectTransform* icon = UiRect::Create(
        "Icon", parts.body, UiPlace::At({0.0f, -170.0f}, {200.0f, 200.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(icon, "Home/no_internet", false);
    UiLabel::Add(parts.body, "TextMessage", MESSAGE,
                 UiPlace::At({0.0f, -400.0f}, {780.0f, 200.0f}).Anchor({0.5f, 1.0f}),
                 {.fontSize = 42});
    // The tap handler outlives this call and the local parts, so the animator pointer is copied
    // out and captured by value. The handler runs the hide and nothing else.
    AnimationPopup* animator = parts.animator;
    UiButton::Add(parts.body, "ButtonRetry", "OK",
                  UiPlace::At({0.0f, 90.0f}, {360.0f, 132.0f}).Anchor({0.5f, 0.0f}), {},
                  [animator] { animator->OnHide(); });
    return parts.root;
}
