/*
 * Builds the hub and the event screens as object trees and hands the parts that change at run time
 * to a controller component on each root. An event screen gives EventController its config,
 * labels, buttons and three state areas, and its taps call back into that controller. The hub
 * gives PopupEvent one label, go button, lock and CachePopup per event, in arrays indexed by the
 * event's number. That number also picks the popup's name, so PopupName, FashionEventType and the
 * hub's arrays must keep the same order.
 */
#include "match/events/EventScreens.h"

#include "core/AvatarSpriteConfig.h"
#include "core/popups/CachePopup.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "match/events/EventController.h"
#include "match/events/LeaderboardPanel.h"
#include "match/events/PopupEvent.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace {

constexpr engine::Vec2 SCREEN_SIZE{1000.0f, 1640.0f};

// The return after the switch covers a value that matches no enumerator, which a cast from int can
// produce.
const char* Title(FashionEventType type) {
    switch (type) {
        case FashionEventType::wedding:
            return "Wedding Gala";
        case FashionEventType::halloween:
            return "Halloween Night";
        case FashionEventType::christmas:
            return "Christmas Ball";
    }
    return "Event";
}

// Joins the prefix to the type's lower-case name, so halloween gives "Events/banner_halloween";
// the image resources must follow that spelling.
std::string Banner(FashionEventType type) {
    return std::string("Events/banner_") + FashionEventTypeName(type);
}

engine::RectTransform* Group(const std::string& name, engine::RectTransform* parent,
                             const UiPlace& place) {
    return UiRect::Create(name, parent, place);
}

}  // namespace

// Takes a plain int so the hub can pass its loop index. A number outside 0 to 2 yields the hub's
// own name.
std::string EventScreens::PopupName(int eventType) {
    switch (eventType) {
        case 0:
            return "PopupEventWedding";
        case 1:
            return "PopupEventHalloween";
        case 2:
            return "PopupEventChristmas";
        default:
            return HUB_POPUP;
    }
}

// Builds all the states of the screen at once and wires them to the controller. Labels that depend
// on the event or the player start with empty text; only the fixed wording is written here.
engine::GameObject* EventScreens::BuildEventScreen(engine::GameObject* parent,
                                                   FashionEventType type) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, PopupName(static_cast<int>(type)), Title(type), SCREEN_SIZE);
    auto* controller = parts.root->AddComponent<EventController>();
    auto schedule = engine::Resources::Load<FashionEventScheduleConfig>(
        FashionEventScheduleConfig::RESOURCE_PATH);
    // When the schedule resource does not load, the braces set only eventType and the other fields
    // keep their defaults, such as a start at hour 10 and a join price of 1 ticket. Get gives the
    // same defaults for a type missing from a loaded schedule.
    controller->eventConfig = schedule ? schedule->Get(type) : FashionEventDetailConfig{type};
    controller->avatarConfig =
        engine::Resources::Load<AvatarSpriteConfigScriptable>("Config/AvatarSpriteConfig");
    engine::RectTransform* body = parts.body;

    // This and the other header elements are anchored to the top centre of the body, so a more
    // negative y sits lower and the header keeps its distance from the top edge.
    engine::RectTransform* banner = UiRect::Create(
        "Banner", body, UiPlace::At({0.0f, -150.0f}, {900.0f, 280.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(banner, Banner(type), false);
    controller->textEndsIn = UiLabel::Add(
        body, "TextEndsIn", "", UiPlace::At({0.0f, -330.0f}, {880.0f, 70.0f}).Anchor({0.5f, 1.0f}),
        {.fontSize = 42, .bold = true});
    // The controller keeps the coin counter's rect, while the ticket counter below is built
    // without a reference to it.
    controller->coinBalance = &engine::RectTransform::Of(
        *UiBalanceCounter::Build(
             body, "CoinCounter", UiBalanceCounter::Kind::Coin,
             UiPlace::At({-200.0f, -410.0f}, {300.0f, 84.0f}).Anchor({0.5f, 1.0f}))
             ->gameObject());
    UiBalanceCounter::Build(body, "TicketCounter", UiBalanceCounter::Kind::Ticket,
                            UiPlace::At({200.0f, -410.0f}, {300.0f, 84.0f}).Anchor({0.5f, 1.0f}));
    // The lambda holds a plain pointer to the controller, so the button must not outlive the popup
    // root that carries it.
    UiButton::Add(body, "ButtonEventShop", "",
                  UiPlace::At({410.0f, -410.0f}, {90.0f, 90.0f}).Anchor({0.5f, 1.0f}),
                  {.sprite = "UI/shop"}, [controller] { controller->ShowPopupShop(); });

    // Before joining: what the event is and the join button.
    engine::RectTransform* main =
        Group("Main", body, UiPlace::Fill().Inset(0.0f, 40.0f, 0.0f, 470.0f));
    // Main and Leaderboard use the same inset and so cover the same area below the header; the
    // controller needs both references to show one in place of the other.
    controller->goMain = engine::Ref<engine::GameObject>(main->gameObject());
    // The places and coin amounts are fixed text, so a change to the reward rules has to be
    // repeated here.
    UiLabel::Add(main, "TextAbout",
                 "Dress for the theme, win matches and climb the leaderboard. The top 11 win 1000 "
                 "coins, places 12 to 21 win 500.",
                 UiPlace::At({0.0f, 200.0f}, {820.0f, 300.0f}), {.fontSize = 40});
    engine::Button* join = UiButton::Add(main, "ButtonJoin", "Join",
                                         UiPlace::At({0.0f, -180.0f}, {460.0f, 150.0f}), {});
    engine::RectTransform* joinIcon =
        UiRect::Create("IconTicket", &engine::RectTransform::Of(*join->gameObject()),
                       UiPlace::At({130.0f, 0.0f}, {64.0f, 64.0f}));
    UiImage::Add(joinIcon, "UI/ticket", false);
    // The price label is a child of the button, like the ticket icon, so both move and hide with
    // it.
    controller->textJoinPrice =
        UiLabel::Add(&engine::RectTransform::Of(*join->gameObject()), "TextPrice", "",
                     UiPlace::At({190.0f, 0.0f}, {70.0f, 50.0f}),
                     {.fontSize = 32, .bold = true, .color = UiPalette::WHITE});
    controller->buttonJoin = join;
    join->onClick.Connect(controller, [controller] { controller->OnJoinTapped(); });

    // After joining: the leaderboard and the play button.
    engine::RectTransform* board =
        Group("Leaderboard", body, UiPlace::Fill().Inset(0.0f, 40.0f, 0.0f, 470.0f));
    controller->goLeaderboard = engine::Ref<engine::GameObject>(board->gameObject());
    // The panel receives the avatar config as it is at this point, so the load into
    // controller->avatarConfig has to come earlier.
    LeaderboardPanel* panel = LeaderboardPanel::Build(board, "LeaderboardPanel", 900.0f, 760.0f,
                                                      controller->avatarConfig);
    // Build centres the panel on its parent; raising it by 70 leaves room for the play button,
    // which is anchored to the bottom edge.
    engine::RectTransform::Of(*panel->gameObject()).SetAnchoredPosition({0.0f, 70.0f});
    controller->leaderboardPanel = panel;
    engine::Button* play =
        UiButton::Add(board, "ButtonStart", "Play",
                      UiPlace::At({0.0f, 60.0f}, {460.0f, 130.0f}).Anchor({0.5f, 0.0f}),
                      {.sprite = "UI/button_play"});
    engine::RectTransform* coinIcon =
        UiRect::Create("IconCoin", &engine::RectTransform::Of(*play->gameObject()),
                       UiPlace::At({130.0f, 0.0f}, {56.0f, 56.0f}));
    UiImage::Add(coinIcon, "UI/coin", false);
    controller->textPlayPrice =
        UiLabel::Add(&engine::RectTransform::Of(*play->gameObject()), "TextPrice", "",
                     UiPlace::At({190.0f, 0.0f}, {70.0f, 50.0f}),
                     {.fontSize = 32, .bold = true, .color = UiPalette::WHITE});
    controller->buttonStart = play;
    play->onClick.Connect(controller, [controller] { controller->OnPlayTapped(); });

    // After the end: the player's rank and reward.
    engine::RectTransform* reward =
        Group("RewardPanel", body, UiPlace::At({0.0f, 0.0f}, {820.0f, 620.0f}));
    UiImage::Add(reward, "UI/panel");
    UiLabel::Add(reward, "TextTitle", "Event over!", UiPlace::At({0.0f, 220.0f}, {760.0f, 90.0f}),
                 {.fontSize = 56, .bold = true});
    controller->textCurrentRank = UiLabel::Add(
        reward, "TextRank", "", UiPlace::At({0.0f, 110.0f}, {760.0f, 80.0f}), {.fontSize = 48});
    engine::RectTransform* rewardCoin =
        UiRect::Create("IconCoin", reward, UiPlace::At({-90.0f, -10.0f}, {96.0f, 96.0f}));
    UiImage::Add(rewardCoin, "UI/coin", false);
    controller->textEndReward =
        UiLabel::Add(reward, "TextReward", "", UiPlace::At({60.0f, -10.0f}, {220.0f, 90.0f}),
                     {.fontSize = 56, .bold = true});
    engine::Button* claim = UiButton::Add(reward, "ButtonReceive", "Claim",
                                          UiPlace::At({0.0f, -190.0f}, {400.0f, 140.0f}), {});
    controller->goButtonReceive = claim;
    claim->onClick.Connect(controller, [controller] { controller->OnRewardTapped(); });
    controller->goRewardPanel = engine::Ref<engine::GameObject>(reward->gameObject());
    // The reward panel starts hidden; the other two areas are left active here.
    reward->gameObject()->SetActive(false);
    return parts.root;
}

// Builds one cell and one popup holder per event. The arrays in PopupEvent are filled by the same
// index, which UpdateCell and OnGoTapped later use to find the parts.
engine::GameObject* EventScreens::BuildHub(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, HUB_POPUP, "Fashion Events", {980.0f, 1500.0f});
    auto* hub = parts.root->AddComponent<PopupEvent>();
    for (int i = 0; i < EventManager::EVENT_COUNT; ++i) {
        // The cast relies on the enum running from 0 in the order wedding, halloween, christmas,
        // as PopupName does.
        const auto type = static_cast<FashionEventType>(i);
        // Cells are 400 apart and 370 tall, at y -230, -630 and -1030, which leaves a gap of 30
        // between neighbours.
        engine::RectTransform* cell = UiRect::Create(
            std::string("Event") + FashionEventTypeName(type), parts.body,
            UiPlace::At({0.0f, -230.0f - 400.0f * i}, {880.0f, 370.0f}).Anchor({0.5f, 1.0f}));
        UiImage::Add(cell, Banner(type), false);
        engine::RectTransform* strip =
            UiRect::Create("Strip", cell, UiPlace::At({0.0f, -130.0f}, {880.0f, 110.0f}));
        UiImage::Add(strip, "UI/panel", false);
        hub->textEnds[i] =
            UiLabel::Add(strip, "TextEnds", "", UiPlace::At({-150.0f, 0.0f}, {520.0f, 80.0f}),
                         {.fontSize = 36, .bold = true});
        engine::Button* go =
            UiButton::Add(strip, "ButtonGo", "Go", UiPlace::At({300.0f, 0.0f}, {220.0f, 96.0f}),
                          {.sprite = "UI/button_go", .fontSize = 40});
        // The index is captured by value, so each button reports its own event after the loop has
        // moved on.
        go->onClick.Connect(hub, [hub, i] { hub->OnGoTapped(i); });
        hub->listGoButtons[i] = engine::Ref<engine::GameObject>(go->gameObject());
        // The lock is centred on the go button's place; PopupEvent::UpdateCell activates one and
        // deactivates the other.
        engine::RectTransform* lock =
            UiRect::Create("Lock", strip, UiPlace::At({300.0f, 0.0f}, {90.0f, 90.0f}));
        UiImage::Add(lock, "UI/lock", false);
        hub->listLockImages[i] = engine::Ref<engine::GameObject>(lock->gameObject());
        // The holder hangs from the root rather than the body and is stretched, so the event's
        // screen has the whole popup's area and not just the inside of the frame.
        engine::GameObject* holder =
            engine::GameObject::Create("Holder" + PopupName(i), parts.root);
        holder->AddComponent<engine::RectTransform>()->Stretch();
        // Deactivated before CachePopup is added, so popupFileName is already set by the time the
        // holder first becomes active.
        holder->SetActive(false);
        auto* cache = holder->AddComponent<CachePopup>();
        cache->popupFileName = PopupName(i);
        hub->screens[i] = cache;
    }
    return parts.root;
}
