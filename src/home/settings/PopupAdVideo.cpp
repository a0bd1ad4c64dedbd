/*
 * Asks whether to watch a video and, on yes, hides the popup and runs the action its opener set;
 * no just hides it.
 */
#include "home/settings/PopupAdVideo.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/settings/VideoQuestion.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

engine::GameObject* PopupAdVideo::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "PopupAdVideo", "Watch a video", {860.0f, 820.0f});
    auto* popup = parts.root->AddComponent<PopupAdVideo>();
    popup->animator = parts.animator;
    engine::Ref<PopupAdVideo> self(popup);
    // The message is kept so that an opener can replace this default text.
    VideoQuestion::Parts question =
        VideoQuestion::Build(parts.body, "Watch a short video to get it?", "No, thanks", [self] {
            if (self) self->OnYesTapped();
        });
    popup->message = question.message;
    engine::Button* no = question.no;
    no->onClick.Connect(popup, [self] {
        if (self) self->OnHide();
    });
    return parts.root;
}

void PopupAdVideo::OnYesTapped() {
    // OnDisable clears the member, and hiding may lead to it before this method ends. The local
    // copy keeps the action callable; calling the member after OnHide could find it empty.
    std::function<void()> action = actionYesTapped;
    OnHide();
    if (action) action();
}

void PopupAdVideo::OnHide() {
    if (animator) animator->OnHide();
}
