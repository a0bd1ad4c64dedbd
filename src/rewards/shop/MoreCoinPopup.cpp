/*
 * Offers coins for watching a video and pays them out. Build makes the popup, Start takes the
 * amount from the configuration, a tap on Watch starts the video, and its callback leads to
 * OnRewarded. The label, the video request and the grant all use rewardCoin.
 */
#include "rewards/shop/MoreCoinPopup.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/ServiceCalls.h"
#include "rewards/shop/StorePopup.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

engine::GameObject* MoreCoinPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "FREE COINS", {900.0f, 900.0f});
    auto* popup = parts.root->AddComponent<MoreCoinPopup>();
    UiImage::Add(
        UiRect::Create("CoinPile", parts.body, UiPlace::At({0.0f, 120.0f}, {300.0f, 250.0f})),
        "Gift/coin_pile", false);
    popup->txtCoinReward =
        UiLabel::Add(parts.body, "txtCoinReward", "+200",
                     UiPlace::At({0.0f, -60.0f}, {600.0f, 110.0f}), {.fontSize = 90, .bold = true});
    engine::Ref<MoreCoinPopup> self(popup);
    UiButton::Add(parts.body, "ButtonWatch", "Watch",
                  UiPlace::At({0.0f, 110.0f}, {420.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                  {.sprite = "UI/button_video"}, [self] {
                      if (self) self->OnAdTapped();
                  });
    return parts.root;
}

// Replaces the +200 that Build put in the label, so the amount shown is the amount granted.
void MoreCoinPopup::Start() {
    rewardCoin = ServiceCalls::Config().popup_moreCoin_reward;
    if (engine::Text* label = txtCoinReward.get()) label->text = "+" + std::to_string(rewardCoin);
}

void MoreCoinPopup::OnAdTapped() {
    engine::Ref<MoreCoinPopup> self(this);
    // The callback holds a Ref, since the popup may be gone by the time the video reports back.
    ServiceCalls::ShowVideo("popup_more_coin", "coin_" + std::to_string(rewardCoin), [self] {
        if (self) self->OnRewarded();
    });
}

void MoreCoinPopup::OnRewarded() {
    ServiceCalls::GrantCoins(rewardCoin);
    StorePopup* store = popupStore.get();
    if (!store) store = StorePopup::Instance();
    // Comes after the grant because RefreshCoin shows whatever balance is held at that moment. The
    // store is optional: popupStore first, then the live instance, else no refresh.
    if (store) store->RefreshCoin();
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) animator->OnHide();
    ServiceCalls::LogCurrencyEarn(rewardCoin);
}
