#include "home/settings/WatchVideoPopup.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/settings/SettingsAnalytics.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* WatchVideoPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "WatchVideoPopup", "Free reward", {860.0f, 820.0f});
    auto* popup = parts.root->AddComponent<WatchVideoPopup>();
    popup->animator = parts.animator;
    UiImage::Add(
        UiRect::Create("VideoPicture", parts.body, UiPlace::At({0.0f, 180.0f}, {200.0f, 200.0f})),
        "UI/video", false);
    engine::RectTransform* area = UiRect::Create(
        "VideoMessageArea", parts.body, UiPlace::Fill().Anchors({0.0f, 0.3f}, {1.0f, 0.6f}));
    UiLabel::Fill(area, "VideoMessage", "Watch a video for a free reward?", {.fontSize = 44});
    engine::Ref<WatchVideoPopup> self(popup);
    AnimationPopup* animator = parts.animator;
    auto [yes, no] = UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE,
                                   {"ButtonYes", "Watch", "UI/button_video",
                                    [self] {
                                        if (self) self->OnYesTapped();
                                    }},
                                   {"ButtonNo", "Later", "UI/button_secondary"});
    (void)yes;
    no->onClick.Connect(animator, [animator] { animator->OnHide(); });
    return parts.root;
}

void WatchVideoPopup::OnEnable() {
    SettingsAnalytics::Log("popup_show_watch_video");
}

void WatchVideoPopup::OnYesTapped() {
    std::function<void()> reward = adRewardAction;
    if (animator) animator->OnHide();
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) return;  // no ad layer: no video, no reward
    hub->adsController->ShowVideo(PLACEMENT, REWARD_TYPE, [reward] {
        if (reward) reward();
    });
}
