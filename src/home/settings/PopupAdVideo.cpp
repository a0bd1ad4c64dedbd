#include "home/settings/PopupAdVideo.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* PopupAdVideo::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "PopupAdVideo", "Watch a video", {860.0f, 820.0f});
    auto* popup = parts.root->AddComponent<PopupAdVideo>();
    popup->animator = parts.animator;
    UiImage::Add(
        UiRect::Create("VideoPicture", parts.body, UiPlace::At({0.0f, 180.0f}, {200.0f, 200.0f})),
        "UI/video", false);
    engine::RectTransform* area = UiRect::Create(
        "VideoMessageArea", parts.body, UiPlace::Fill().Anchors({0.0f, 0.3f}, {1.0f, 0.6f}));
    popup->message =
        UiLabel::Fill(area, "VideoMessage", "Watch a short video to get it?", {.fontSize = 44});
    engine::Ref<PopupAdVideo> self(popup);
    auto [yes, no] = UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE,
                                   {"ButtonYes", "Watch", "UI/button_video",
                                    [self] {
                                        if (self) self->OnYesTapped();
                                    }},
                                   {"ButtonNo", "No, thanks", "UI/button_secondary"});
    (void)yes;
    no->onClick.Connect(popup, [self] {
        if (self) self->OnHide();
    });
    return parts.root;
}

void PopupAdVideo::OnYesTapped() {
    std::function<void()> action = actionYesTapped;
    OnHide();
    if (action) action();
}

void PopupAdVideo::OnHide() {
    if (animator) animator->OnHide();
}
