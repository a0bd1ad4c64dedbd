// SpinPopup: the daily wheel ("Popups/PopupSpin"). A spin is paid with a
// free spin ticket, or by a rewarded video once none is left; the segment
// is drawn first, the wheel turns to it, and its reward (a ticket or coins)
// is paid when it stops.
#pragma once

#include "rewards/spin/SpinWheel.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class SpinPopup : public engine::Component {
public:
    static constexpr const char* PLACEMENT = "popup_spin";
    static constexpr const char* REWARD_TYPE = "free_spin";

    SpinWheel wheel;
    bool isFreeTurn = false;

    engine::Ref<engine::RectTransform> wheelRect;
    engine::Ref<engine::GameObject> buttonFreeSpin;
    engine::Ref<engine::GameObject> buttonAdSpin;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::Button> buttonMoreCoin;
    engine::Ref<engine::GameObject> ticketRewardPopup;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void Update() override;

    void FreeSpin();
    void AdSpin();
    // Starts a spin; false (doing nothing) while one runs.
    bool StartSpin();
    void UpdateButtons();
    // The coin and ticket shortcuts: the shop, above the wheel.
    void ShowPopupShop();
    // The more-coins shortcut: the free-coins popup, unless the wheel turns.
    void SnapToCoinStore();

private:
    void Finish();
};
