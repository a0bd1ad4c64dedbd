/*
 * Builds a framed popup with the coin and ticket balances side by side above a line on how to earn
 * more, and logs an event whenever it is enabled.
 */
#include "rewards/shop/PopupShop.h"

#include "core/ui/CoinImage.h"
#include "core/ui/TicketImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/ServiceCalls.h"
#include "runtime/GameObject.h"

engine::GameObject* PopupShop::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "SHOP", {900.0f, 760.0f});
    // The returned pointer is not kept: the component has no fields to fill and is there for its
    // OnEnable.
    parts.root->AddComponent<PopupShop>();
    CoinImage::Build(parts.body, "CoinImage", UiPlace::At({-200.0f, 80.0f}, {320.0f, 96.0f}));
    TicketImage::Build(parts.body, "TicketImage", UiPlace::At({200.0f, 80.0f}, {320.0f, 96.0f}));
    UiLabel::Add(parts.body, "TextMessage",
                 "Earn coins and tickets in matches, the spin and the daily rewards.",
                 UiPlace::At({0.0f, -120.0f}, {760.0f, 200.0f}),
                 {.fontSize = 40, .color = UiPalette::TEXT_SOFT});
    return parts.root;
}

void PopupShop::OnEnable() {
    ServiceCalls::Log("popup_shop_show");
}
