#include "services/ads/NorvPopupLoading.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

void NorvPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
    gameObject()->SetActive(true);
    if (IconAds) IconAds->SetActive(isHasIconAd);
    engine::Scheduler& scheduler = engine::Engine::Get().scheduler();
    if (hideTask_) scheduler.Cancel(hideTask_);
    hideTask_ = scheduler.After(timeOut, [this] {
        hideTask_ = 0;
        HideLoading();
    }, this, engine::TimeBase::Unscaled);
}

void NorvPopupLoading::HideLoading() {
    if (hideTask_) {
        engine::Engine::Get().scheduler().Cancel(hideTask_);
        hideTask_ = 0;
    }
    gameObject()->SetActive(false);
}

bool NorvPopupLoading::isShowing() const { return gameObject()->activeSelf(); }

NorvPopupLoading* NorvPopupLoading::Build(engine::GameObject* parent) {
    using engine::Vec2;
    engine::RectTransform* root = engine::RectTransform::Create("NorvPopupLoading", parent);
    root->Stretch();
    auto* backdrop = root->gameObject()->AddComponent<engine::Image>();
    backdrop->color = {0.0f, 0.0f, 0.0f, 0.6f};  // also swallows taps while an ad is coming

    engine::RectTransform* label = engine::RectTransform::Create("TextLoading", root->gameObject());
    label->SetSizeDelta({600.0f, 100.0f});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->text = "Loading...";
    text->fontSize = 48;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;

    engine::RectTransform* badge = engine::RectTransform::Create("IconAds", root->gameObject());
    badge->SetSizeDelta({120.0f, 120.0f});
    badge->SetAnchoredPosition(Vec2{0.0f, 140.0f});
    auto* badgeImage = badge->gameObject()->AddComponent<engine::Image>();
    badgeImage->sprite = "UI/button_video_icon";
    badgeImage->preserveAspect = true;
    badgeImage->raycastTarget = false;

    auto* popup = root->gameObject()->AddComponent<NorvPopupLoading>();
    popup->IconAds = engine::Ref<engine::GameObject>(badge->gameObject());
    root->gameObject()->SetActive(false);
    return popup;
}
