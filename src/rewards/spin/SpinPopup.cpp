/*
 * Builds the wheel popup and takes a spin from the tap to the payout. FreeSpin and AdSpin both go
 * through StartSpin, which draws the result and starts the wheel; Update then advances it one step
 * per call and calls Finish once it stops. The flag wheel.rotate is the shared lock: while it is
 * set no new spin starts, both spin buttons are hidden, and the back and more-coins buttons are
 * disabled. UpdateButtons must therefore run after each change of that flag, as StartSpin and
 * Finish do.
 */
#include "rewards/spin/SpinPopup.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace {

// Null when the service hub or its logger is absent, so callers test the result and the popup
// works without logging.
FirebaseEventController* Logger() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->firebaseEvent.get() : nullptr;
}

}  // namespace

// Builds the parts from back to front and stores the ones that change later in the popup's fields.
// Both spin buttons and the ticket notice are created here once, then shown or hidden as needed.
engine::GameObject* SpinPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, MainPopupBridge::SPIN_POPUP, "Daily Spin", {980.0f, 1480.0f});
    auto* popup = parts.root->AddComponent<SpinPopup>();
    engine::RectTransform* body = parts.body;
    UiBalanceCounter::Build(body, "CoinCounter", UiBalanceCounter::Kind::Coin,
                            UiPlace::At({-200.0f, -150.0f}, {300.0f, 84.0f}).Anchor({0.5f, 1.0f}));
    UiBalanceCounter::Build(body, "TicketCounter", UiBalanceCounter::Kind::Ticket,
                            UiPlace::At({200.0f, -150.0f}, {300.0f, 84.0f}).Anchor({0.5f, 1.0f}));
    // Each balance's shortcut to the shop.
    for (auto [name, x] :
         {std::pair{"ButtonSpinCoinShop", -40.0f}, std::pair{"ButtonSpinTicketShop", 360.0f}})
        UiButton::Add(body, name, "",
                      UiPlace::At({x, -150.0f}, {76.0f, 76.0f}).Anchor({0.5f, 1.0f}),
                      {.sprite = "UI/button_plus"}, [popup] { popup->ShowPopupShop(); });
    engine::RectTransform* base =
        UiRect::Create("WheelBase", body, UiPlace::At({0.0f, 80.0f}, {700.0f, 700.0f}));
    UiImage::Add(base, "Spin/wheel_base", false);
    engine::RectTransform* wheel =
        UiRect::Create("Wheel", base, UiPlace::At({0.0f, 0.0f}, {620.0f, 620.0f}));
    UiImage::Add(wheel, "Spin/wheel", false);
    // Only this inner rect is turned. The base and the pointer are outside it and stay still,
    // while the amount labels are its children and move along.
    popup->wheelRect = wheel;
    // Each segment's amount, turning with the wheel: segment k lies 60k
    // degrees clockwise from the pointer when the wheel is at rest.
    for (int k = 1; k <= SpinWheel::SEGMENT_COUNT; ++k) {
        // Turns the clockwise offset into an angle measured from the x axis: segment 1 is at 30
        // degrees, to the upper right, and segment 6 at -270, straight up under the pointer.
        const float a = (90.0f - 60.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        // Segment 1 pays a ticket, for which CoinsOf gives 0, so its label is written out.
        const std::string amount = k == 1 ? "+1" : "+" + std::to_string(SpinWheel::CoinsOf(k));
        UiLabel::Add(wheel, "TextSegment" + std::to_string(k), amount,
                     UiPlace::At({125.0f * std::cos(a), 125.0f * std::sin(a)}, {130.0f, 60.0f}),
                     {.fontSize = 38, .bold = true});
    }
    engine::RectTransform* pointer =
        UiRect::Create("Pointer", base, UiPlace::At({0.0f, 330.0f}, {90.0f, 120.0f}));
    UiImage::Add(pointer, "Spin/pointer", false);
    // Free coins for a video, in the free corner below the wheel's left side.
    engine::Button* moreCoin = UiButton::Add(
        base, "ButtonSpinMoreCoin", "", UiPlace::At({-330.0f, -290.0f}, {110.0f, 110.0f}),
        UiButton::Compact("UI/coin"), [popup] { popup->SnapToCoinStore(); });
    UiImage::Add(UiRect::Create("IconVideo", moreCoin->gameObject(),
                                UiPlace::At({42.0f, -36.0f}, {64.0f, 64.0f})),
                 "UI/button_video_icon", false);
    UiLabel::On(UiRect::Create("Caption", moreCoin->gameObject(),
                               UiPlace::At({0.0f, -92.0f}, {220.0f, 44.0f})),
                "Free coins", {.fontSize = 30, .bold = true});
    popup->buttonMoreCoin = moreCoin;

    engine::Button* free =
        UiButton::Add(body, "ButtonFreeSpin", "Free spin",
                      UiPlace::At({0.0f, 110.0f}, {460.0f, 140.0f}).Anchor({0.5f, 0.0f}), {},
                      [popup] { popup->FreeSpin(); });
    popup->buttonFreeSpin = engine::Ref<engine::GameObject>(free->gameObject());
    // Takes the same place as the free spin button; UpdateButtons shows at most one of the two.
    engine::Button* ad =
        UiButton::Add(body, "ButtonAdSpin", "Spin",
                      UiPlace::At({0.0f, 110.0f}, {460.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                      {.sprite = "UI/button_video"}, [popup] { popup->AdSpin(); });
    engine::RectTransform* adIcon =
        UiRect::Create("IconVideo", &engine::RectTransform::Of(*ad->gameObject()),
                       UiPlace::At({-160.0f, 0.0f}, {80.0f, 80.0f}));
    UiImage::Add(adIcon, "UI/button_video_icon", false);
    popup->buttonAdSpin = engine::Ref<engine::GameObject>(ad->gameObject());
    // The frame's own close button is kept so that it can be disabled during a spin.
    popup->buttonBack = parts.closeButton;

    engine::RectTransform* notice =
        UiRect::Create("TicketReward", body, UiPlace::At({0.0f, 80.0f}, {560.0f, 300.0f}));
    UiImage::Add(notice, "UI/panel");
    engine::RectTransform* ticket =
        UiRect::Create("IconTicket", notice, UiPlace::At({-150.0f, 20.0f}, {120.0f, 120.0f}));
    UiImage::Add(ticket, "UI/ticket", false);
    UiLabel::Add(notice, "TextMessage", "+1 ticket", UiPlace::At({60.0f, 20.0f}, {300.0f, 100.0f}),
                 {.fontSize = 52, .bold = true});
    engine::GameObject* noticeGo = notice->gameObject();
    UiButton::Add(notice, "ButtonTicketOk", "OK", UiPlace::At({0.0f, -90.0f}, {220.0f, 90.0f}),
                  {.fontSize = 38}, [noticeGo] { noticeGo->SetActive(false); });
    popup->ticketRewardPopup = engine::Ref<engine::GameObject>(noticeGo);
    // Stays hidden until Finish pays out a ticket.
    noticeGo->SetActive(false);
    return parts.root;
}

void SpinPopup::ShowPopupShop() {
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowStore();
}

void SpinPopup::SnapToCoinStore() {
    if (wheel.rotate) return;
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowMoreCoin();
}

void SpinPopup::OnEnable() {
    UpdateButtons();
    if (FirebaseEventController* log = Logger()) log->LogEvent("popup_spin_show");
}

// Free spin tickets decide which button is offered at rest: with one or more left the free button
// shows, with none the video button does.
void SpinPopup::UpdateButtons() {
    const bool free = UserData::spinTicket() > 0;
    if (engine::GameObject* b = buttonFreeSpin.get()) b->SetActive(!wheel.rotate && free);
    if (engine::GameObject* b = buttonAdSpin.get()) b->SetActive(!wheel.rotate && !free);
    if (engine::Button* b = buttonBack.get()) b->SetInteractable(!wheel.rotate);
    if (engine::Button* b = buttonMoreCoin.get()) b->SetInteractable(!wheel.rotate);
}

void SpinPopup::FreeSpin() {
    // The tap is logged before the checks, so taps that start no spin are counted too;
    // "start_spin" is logged only for real ones.
    if (FirebaseEventController* log = Logger()) log->LogEvent("popup_spin_free");
    // A second tap during the spin, or a tap with no ticket, takes nothing.
    if (UserData::spinTicket() <= 0 || !StartSpin()) return;
    // The ticket is taken only after StartSpin has succeeded. The count is still the old one when
    // StartSpin updates the buttons, which does no harm because both are hidden during a spin.
    UserData::spinTicket(UserData::spinTicket() - 1);
    if (FirebaseEventController* log = Logger()) log->LogEvent("start_spin", "action_type", "free");
    isFreeTurn = true;
}

void SpinPopup::AdSpin() {
    if (FirebaseEventController* log = Logger()) log->LogEvent("popup_spin_start");
    if (wheel.rotate) return;
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) return;
    // The video's callback runs later, when the popup may be gone, so it holds a Ref and checks it
    // first.
    engine::Ref<SpinPopup> self(this);
    hub->adsController->ShowVideo(PLACEMENT, REWARD_TYPE, [self] {
        SpinPopup* popup = self.get();
        // StartSpin tests the lock again, since a spin may have begun between the request and the
        // reward.
        if (!popup || !popup->StartSpin()) return;
        if (FirebaseEventController* log = Logger())
            log->LogEvent("start_spin", "action_type", "ad");
    });
}

bool SpinPopup::StartSpin() {
    if (wheel.rotate) return false;
    // The result is drawn before the wheel moves, because Step needs rewardId and angleStop to
    // know where to stop.
    wheel.DrawResult(engine::Random::value());
    wheel.Begin();
    UpdateButtons();
    if (FirebaseEventController* log = Logger()) log->LogEventOnlyOne("user_spin");
    return true;
}

void SpinPopup::Update() {
    if (!wheel.rotate) return;
    // Movement is counted in calls and not in elapsed time, so the length of a spin depends on the
    // frame rate.
    const bool stopped = wheel.Step();
    // The angle is applied on the stopping step as well, so the wheel is drawn in its final
    // position before the reward appears.
    if (engine::RectTransform* rt = wheelRect.get())
        rt->transform().SetLocalEulerAngles({0.0f, 0.0f, wheel.angle()});
    if (stopped) Finish();
}

// Runs once per spin, as Step returns true only on the call that ends it.
void SpinPopup::Finish() {
    const int segment = wheel.rewardId;
    FirebaseEventController* log = Logger();
    if (segment == 1) {
        // This is the ticket balance, a different counter from spinTicket, so winning here does
        // not add a free spin.
        UserData::ticket(UserData::ticket() + 1);
        if (engine::GameObject* notice = ticketRewardPopup.get()) notice->SetActive(true);
        if (log) log->LogEvent("spin_rewarded", "reward_type", SpinWheel::RewardName(segment));
    } else {
        const int coins = SpinWheel::CoinsOf(segment);
        if (GameManagerData* manager = GameManagerData::Instance()) {
            manager->OnCoinReward(coins);
        } else {
            // Without a manager the coins are added to the balance directly, so the reward is
            // still paid.
            UserData::coin(UserData::coin() + coins);
        }
        if (log) {
            log->LogEvent("spin_rewarded", "reward_type", SpinWheel::RewardName(segment));
            log->LogEventCurrencyEarn(coins);
        }
    }
    // wheel.rotate is already false here, so this brings back a spin button and enables the
    // others.
    UpdateButtons();
    isFreeTurn = false;
}
