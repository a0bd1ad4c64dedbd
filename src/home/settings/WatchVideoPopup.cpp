/*
 * Offers a video in return for a reward. Build wires the watch button to OnYesTapped and the
 * decline button straight to the animator's OnHide. OnYesTapped hides the popup, then asks the ads
 * controller for a video and passes along the opener's action.
 */
#include "home/settings/WatchVideoPopup.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/settings/SettingsAnalytics.h"
#include "home/settings/VideoQuestion.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::GameObject* WatchVideoPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "WatchVideoPopup", "Free reward", {860.0f, 820.0f});
    auto* popup = parts.root->AddComponent<WatchVideoPopup>();
    popup->animator = parts.animator;
    engine::Ref<WatchVideoPopup> self(popup);
    AnimationPopup* animator = parts.animator;
    engine::Button* no =
        VideoQuestion::Build(parts.body, "Watch a video for a free reward?", "Later", [self] {
            if (self) self->OnYesTapped();
        }).no;
    no->onClick.Connect(animator, [animator] { animator->OnHide(); });
    return parts.root;
}

void WatchVideoPopup::OnEnable() {
    SettingsAnalytics::Log("popup_show_watch_video");
}

void WatchVideoPopup::OnYesTapped() {
    // The action is copied before the popup hides, and the callback holds that copy, so granting
    // the reward does not depend on this popup still existing.
    std::function<void()> reward = adRewardAction;
    if (animator) animator->OnHide();
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) return;  // no ad layer: no video, no reward
    hub->adsController->ShowVideo(PLACEMENT, REWARD_TYPE, [reward] {
        // Calling an empty std::function throws, so an opener that set no action is skipped here.
        if (reward) reward();
    });
}
