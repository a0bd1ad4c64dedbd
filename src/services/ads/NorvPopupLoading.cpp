/*
 * Shows a dimmed full-screen layer and pairs each showing with one scheduled hide. ShowLoading
 * replaces the pending task, and HideLoading cancels it, so `hideTask_` is nonzero just while a
 * hide is due. The time-out uses unscaled time and therefore still fires when the game's time
 * scale is 0.
 */
#include "services/ads/NorvPopupLoading.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPalette.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

void NorvPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
    gameObject()->SetActive(true);
    if (IconAds) IconAds->SetActive(isHasIconAd);
    engine::Scheduler& scheduler = engine::Engine::Get().scheduler();
    // An earlier time-out must not cut a new showing short: shown for 5 s and again 3 s later for
    // 5 s, the popup closes at 8 s, not at 5 s.
    if (hideTask_) scheduler.Cancel(hideTask_);
    hideTask_ = scheduler.After(
        timeOut,
        [this] {
            // Cleared first because this task is the one running; HideLoading then finds nothing
            // to cancel.
            hideTask_ = 0;
            HideLoading();
        },
        this, engine::TimeBase::Unscaled);
}

void NorvPopupLoading::HideLoading() {
    if (hideTask_) {
        engine::Engine::Get().scheduler().Cancel(hideTask_);
        hideTask_ = 0;
    }
    gameObject()->SetActive(false);
}

bool NorvPopupLoading::isShowing() const {
    return gameObject()->activeSelf();
}

NorvPopupLoading* NorvPopupLoading::Build(engine::GameObject* parent) {
    engine::RectTransform* root = UiRect::Create("NorvPopupLoading", parent, UiPlace::Fill());
    // Also swallows taps while an ad is coming.
    UiImage::Add(root, "")->color = {0.0f, 0.0f, 0.0f, UiPalette::DIM_ALPHA};

    UiLabel::Add(root, "TextLoading", "Loading...", UiPlace::At({}, {600.0f, 100.0f}),
                 {.fontSize = 48, .color = UiPalette::WHITE});

    engine::RectTransform* badge =
        UiRect::Create("IconAds", root, UiPlace::At({0.0f, 140.0f}, {120.0f, 120.0f}));
    UiImage::Add(badge, "UI/video", false)->preserveAspect = true;

    auto* popup = root->gameObject()->AddComponent<NorvPopupLoading>();
    popup->IconAds = engine::Ref<engine::GameObject>(badge->gameObject());
    root->gameObject()->SetActive(false);
    return popup;
}
