/*
 * Builds the home scene's object tree in one pass: a canvas, the screen under it, the controller
 * on that screen, and a separate object for the event schedule. Each widget is created and placed,
 * and where the controller or the popup button bridge must reach it later, it is stored in one of
 * their fields. Taps run through lambdas that hold the controller's raw pointer; the controller
 * sits on the screen the buttons hang under. The screen and the schedule object stay inactive
 * during the build and are switched on at the very end, once those fields are filled.
 */
#include "home/homescreen/HomeScreenBuilder.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/MainButtonBridge.h"
#include "core/popups/PopupHooks.h"
#include "core/ui/kit/UiBadge.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiProgressBar.h"
#include "home/homescreen/CityAnimation.h"
#include "home/homescreen/HomeController.h"
#include "home/homescreen/NotificationRedDot.h"
#include "match/events/EventManager.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "services/ads/BannerSpace.h"
#include "services/native/NativeAdFacade.h"
#include "services/native/NativeAdPrefabs.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiScreen.h"

namespace {

// Width and height of the round buttons; the caption offset and the column step further down are
// chosen to fit it.
constexpr engine::Vec2 ROUND{150.0f, 150.0f};

// Plain pointers to what RoundButton made: the button for code that handles the tap, the rect as
// parent for lock covers and dots.
struct Round {
    engine::Button* button;
    engine::RectTransform* rect;
};

// A round feature button with its caption under it.
Round RoundButton(engine::RectTransform* parent, const std::string& name, const std::string& icon,
                  const std::string& caption, engine::Vec2 pos, std::function<void()> onClick) {
    // An empty onClick is allowed: several callers pass {} and hand the button to MainButtonBridge
    // instead.
    engine::Button* b = UiButton::Add(parent, name, "", UiPlace::At(pos, ROUND),
                                      {.sprite = "Home/button_round"}, std::move(onClick));
    engine::RectTransform* rt = &engine::RectTransform::Of(*b->gameObject());
    engine::RectTransform* iconRt =
        UiRect::Create("Icon", rt, UiPlace::Fill().Inset(30.0f, 34.0f, 30.0f, 26.0f));
    UiImage::Add(iconRt, icon, false)->preserveAspect = true;
    // The caption is centred 92 below the button's middle and is 46 tall, so it ends at -115. In a
    // column the next button's centre is 190 lower and its top edge 75 above that, also at -115,
    // so a taller caption or a smaller step would make them overlap.
    UiLabel::Add(rt, "TextCaption", caption, UiPlace::At({0.0f, -92.0f}, {200.0f, 46.0f}),
                 {.fontSize = 30, .bold = true, .color = UiPalette::TEXT, .wrap = false});
    return {b, rt};
}

// Stretches the locked picture over the whole round button and returns its object, so the
// controller can show or hide the lock without touching the button itself.
engine::GameObject* Lock(engine::RectTransform* button) {
    engine::RectTransform* lock = UiRect::Create("Lock", button, UiPlace::Fill());
    UiImage::Add(lock, "Home/button_round_locked", false);
    return lock->gameObject();
}

}  // namespace

void HomeScreenBuilder::BuildScene() {
    engine::RectTransform* canvas = engine::RectTransform::Create("HomeScene");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* screen =
        engine::RectTransform::Create("HomeScreen", canvas->gameObject());
    screen->Stretch();
    UiImage::Add(screen, "Home/home_bg");

    // Switched off before the controller is added and on again in the last line, so the controller
    // is not active while its references are still empty.
    screen->gameObject()->SetActive(false);
    auto* home = screen->gameObject()->AddComponent<HomeController>();
    home->trophyRoadConfig =
        engine::Resources::Load<TrophyRoadConfig>(TrophyRoadConfig::RESOURCE_PATH);
    home->avatarConfig =
        engine::Resources::Load<AvatarSpriteConfigScriptable>("Config/AvatarSpriteConfig");

    // The event schedule lives with the home scene.
    engine::GameObject* eventsGo = engine::GameObject::Create("EventManager", canvas->gameObject());
    // The schedule object hangs under the canvas, not the screen, so its active state does not
    // depend on the screen's. It too stays off until it has been configured.
    eventsGo->SetActive(false);
    auto* events = eventsGo->AddComponent<EventManager>();
    // If the schedule resource does not load, the manager is still created but is left without a
    // Configure call.
    if (auto schedule = engine::Resources::Load<FashionEventScheduleConfig>(
            FashionEventScheduleConfig::RESOURCE_PATH))
        events->Configure(*schedule);

    // Top: avatar, name plate, balances.
    engine::RectTransform* top = UiRect::Create(
        "Top", screen, UiPlace::At({0.0f, -110.0f}, {1080.0f, 200.0f}).Anchor({0.5f, 1.0f}));
    engine::Button* avatar =
        UiButton::Add(top, "ButtonAvatar", "", UiPlace::At({-430.0f, 0.0f}, {170.0f, 170.0f}),
                      {.sprite = "Home/avatar_frame"}, [home] { home->OnShowPopupAvatar(); });
    engine::RectTransform* avatarRt = &engine::RectTransform::Of(*avatar->gameObject());
    // The insets are taken one after the other: the 170 frame less 16 on each side leaves a 138
    // background, and 8 more on each side leaves a 122 icon.
    engine::RectTransform* avatarBg = UiRect::Create(
        "AvatarBackground", avatarRt, UiPlace::Fill().Inset(16.0f, 16.0f, 16.0f, 16.0f));
    home->imageAvatarBackground = UiImage::Add(avatarBg, "", false);
    engine::RectTransform* avatarIcon =
        UiRect::Create("AvatarIcon", avatarBg, UiPlace::Fill().Inset(8.0f, 8.0f, 8.0f, 8.0f));
    home->imageAvatar = UiImage::Add(avatarIcon, "", false);
    engine::Button* profile =
        UiButton::Add(top, "ButtonProfile", "", UiPlace::At({-195.0f, 30.0f}, {280.0f, 90.0f}),
                      {.sprite = "UI/panel"}, [home] { home->OnShowPopupProfile(); });
    home->textUserName =
        UiLabel::Fill(&engine::RectTransform::Of(*profile->gameObject()), "TextName", "",
                      {.fontSize = 38, .bold = true, .wrap = false});
    UiBalanceCounter::Build(top, "CoinCounter", UiBalanceCounter::Kind::Coin,
                            UiPlace::At({150.0f, 30.0f}, {250.0f, 84.0f}));
    UiBalanceCounter::Build(top, "TicketCounter", UiBalanceCounter::Kind::Ticket,
                            UiPlace::At({405.0f, 30.0f}, {230.0f, 84.0f}));
    UiButton::Add(top, "ButtonShop", "", UiPlace::At({405.0f, -60.0f}, {86.0f, 86.0f}),
                  {.sprite = "UI/shop"}, [home] { home->ShowPopupShop(); });
    UiButton::Add(top, "ButtonSettings", "", UiPlace::At({-430.0f, -150.0f}, {86.0f, 86.0f}),
                  {.sprite = "UI/button_settings"}, [home] { home->OnSettingsTapped(); });

    // The trophy bar toward the next city, with the next reward's hint.
    engine::Button* road =
        UiButton::Add(top, "ButtonTrophyRoad", "", UiPlace::At({60.0f, -70.0f}, {620.0f, 80.0f}),
                      {.sprite = "Home/trophy_bar_frame", .pressedScale = 0.98f},
                      [home] { home->OnTrophyRoadTapped(); });
    // Icon, bar, text and hint are all children of this one button, so they move together with the
    // frame.
    engine::RectTransform* roadRt = &engine::RectTransform::Of(*road->gameObject());
    engine::RectTransform* trophyIcon =
        UiRect::Create("IconTrophy", roadRt, UiPlace::At({-300.0f, 0.0f}, {90.0f, 90.0f}));
    UiImage::Add(trophyIcon, "UI/trophy", false);
    home->trophyBar =
        UiProgressBar::Build(roadRt, "TrophyBar", UiPlace::At({0.0f, 0.0f}, {520.0f, 40.0f}),
                             {.fill = "UI/bar_fill_mint"});
    // Same position and size as the bar, and added after it, so the count is written across the
    // fill. Move or resize the two together.
    home->textTrophy =
        UiLabel::Add(roadRt, "TextTrophy", "", UiPlace::At({0.0f, 0.0f}, {520.0f, 40.0f}),
                     {.fontSize = 30, .bold = true, .color = UiPalette::TEXT});
    engine::RectTransform* hint =
        UiRect::Create("HintFrame", roadRt, UiPlace::At({0.0f, -70.0f}, {96.0f, 96.0f}));
    UiImage::Add(hint, "Home/hint_frame", false);
    engine::RectTransform* hintIcon =
        UiRect::Create("HintIcon", hint, UiPlace::Fill().Inset(18.0f, 22.0f, 18.0f, 14.0f));
    home->imageHint = UiImage::Add(hintIcon, "", false);
    home->imageHint->preserveAspect = true;
    home->textHint =
        UiLabel::Add(hint, "TextHint", "", UiPlace::At({28.0f, -30.0f}, {60.0f, 36.0f}),
                     {.fontSize = 26, .bold = true, .color = UiPalette::TEXT});
    // Kept as a RectTransform, unlike the lock covers, which are kept as objects; code that shows
    // or hides the hint has to go through its gameObject().
    home->goHint = hint;

    // The current city, gently animated.
    engine::RectTransform* city =
        UiRect::Create("City", screen, UiPlace::At({0.0f, 370.0f}, {580.0f, 580.0f}));
    home->imageCity = UiImage::Add(city, "", false);
    home->cityAnimation = city->gameObject()->AddComponent<CityAnimation>();
    // The city is centred at 370 and is 580 tall, so its lower edge is at 80, while the plate's
    // upper edge is at 60 + 45 = 105. The plate therefore overlaps the picture's lowest 25 units
    // on purpose of layout; moving one means moving the other.
    engine::RectTransform* plate =
        UiRect::Create("CityPlate", screen, UiPlace::At({0.0f, 60.0f}, {460.0f, 90.0f}));
    UiImage::Add(plate, "Home/city_plate", false);
    home->textCityName = UiLabel::Fill(plate, "TextCityName", "",
                                       {.fontSize = 40, .bold = true, .color = UiPalette::WHITE});

    // Left column: the popup framework's buttons.
    auto* bridgeButtons = screen->gameObject()->AddComponent<MainButtonBridge>();
    // Both columns share these numbers: row n sits at y0 - n * step, which gives 570, 380, 190, 0
    // and -190 for the five rows.
    const float lx = -450.0f, rx = 450.0f, y0 = 570.0f, step = 190.0f;
    Round daily = RoundButton(screen, "ButtonDaily", "UI/calendar", "Sign-in", {lx, y0}, {});
    // Buttons built with an empty handler get no tap action here; the bridge only receives the
    // reference. A new button of this kind needs its own bridge field filled in the same way.
    bridgeButtons->buttonDaily = daily.button;
    NotificationRedDot::Add(daily.rect, NotificationRedDot::Kind::Login);
    Round spin = RoundButton(screen, "ButtonSpin", "UI/wheel", "Spin", {lx, y0 - step},
                             [home] { home->OnSpinTapped(); });
    // The cover is only created here. Whether it shows follows from the trophies: spin is still
    // locked at 16 and opens at 17.
    home->goLockSpin = engine::Ref<engine::GameObject>(Lock(spin.rect));
    NotificationRedDot::Add(spin.rect, NotificationRedDot::Kind::Spin);
    Round wardrobe =
        RoundButton(screen, "ButtonWardrobe", "UI/wardrobe", "Wardrobe", {lx, y0 - 2 * step}, {});
    bridgeButtons->buttonWardrobe = wardrobe.button;
    NotificationRedDot::Add(wardrobe.rect, NotificationRedDot::Kind::Wardrobe);
    Round quest = RoundButton(screen, "buttonQuest", "UI/star", "Quests", {lx, y0 - 3 * step}, {});
    bridgeButtons->buttonQuest = quest.button;
    NotificationRedDot::Add(quest.rect, NotificationRedDot::Kind::Quest);
    Round task = RoundButton(screen, "buttonTask", "UI/tasks", "Tasks", {lx, y0 - 4 * step},
                             [home] { home->OnTaskTapped(); });
    // The task dot is a bare badge without a NotificationRedDot, so it does not refresh itself. It
    // starts hidden and the controller gets the object to switch it.
    UiBadge* taskDot = UiBadge::Dot(task.rect, "NotiTask");
    taskDot->SetVisible(false);
    home->goNotiTask = engine::Ref<engine::GameObject>(taskDot->gameObject());

    // Right column: events, store, gift, gallery, paint.
    Round eventsButton = RoundButton(screen, "ButtonEvents", "UI/crown", "Events", {rx, y0},
                                     [home] { home->OnEventsTapped(); });
    // Unlike spin, events open at the limit itself: 4 trophies are locked, 5 are not.
    home->goLockEvent = engine::Ref<engine::GameObject>(Lock(eventsButton.rect));
    Round store = RoundButton(screen, "ButtonStore", "UI/shop", "Store", {rx, y0 - step}, {});
    bridgeButtons->buttonStore = store.button;
    NotificationRedDot::Add(store.rect, NotificationRedDot::Kind::Shop);
    Round gift = RoundButton(screen, "ButtonFreeGift", "UI/gift", "Gift", {rx, y0 - 2 * step}, {});
    bridgeButtons->buttonFreeGift = gift.button;
    Round gallery =
        RoundButton(screen, "ButtonGallery", "UI/camera", "Gallery", {rx, y0 - 3 * step}, {});
    bridgeButtons->buttonGallery = gallery.button;
    Round paint =
        RoundButton(screen, "ButtonPaint", "UI/palette", "Paint", {rx, y0 - 4 * step}, {});
    bridgeButtons->buttonPaint = paint.button;

    // The bottom group stands on the banner's strip, native card first, so
    // the banner never covers its INSTALL button; from the bottom edge up.
    using namespace Extensions::NativeAdAdmob;
    // The banner's height is worked out for the current canvas width, and everything in the bottom
    // group is stacked from it, so a change here shifts the card, the row, play and the events
    // together.
    const float banner = BannerSpace::HeightOnCanvas(engine::UiScreen::Get().canvasSize().x);
    // Positions are centres, so each step adds half of the lower item, a gap and half of the upper
    // item. Here that is a gap of 10 above the banner and half the card.
    const float cardY = banner + 10.0f + NativeAdPrefabs::CARD_SIZE.y / 2.0f;
    // The other half of the card, a gap of 14, then half of the 120 tall scene buttons.
    const float rowY = cardY + NativeAdPrefabs::CARD_SIZE.y / 2.0f + 14.0f + 60.0f;
    // With rowY at 400, play lands at 400 + 60 + 12 + 85 = 557 and the event row below at 557 + 85
    // + 8 + 65 = 715. The 60, 85 and 65 are half heights of the widgets built further down, so
    // resizing one of those means changing these sums too.
    const float playY = rowY + 60.0f + 12.0f + 85.0f;
    const float eventsY = playY + 85.0f + 8.0f + 65.0f;
    const engine::Vec2 bottom{0.5f, 0.0f};

    // The three events, shown once events are open.
    engine::RectTransform* eventRow = UiRect::Create(
        "EventButtons", screen, UiPlace::At({0.0f, eventsY}, {640.0f, 130.0f}).Anchor(bottom));
    // The row is one object, so a single switch shows or hides all three events.
    home->goEventButtons = engine::Ref<engine::GameObject>(eventRow->gameObject());
    const char* eventNames[] = {"ButtonEventWedding", "ButtonEventHalloween",
                                "ButtonEventChristmas"};
    const char* eventIcons[] = {"Events/icon_wedding", "Events/icon_halloween",
                                "Events/icon_christmas"};
    // The index i is also the event type passed to OnEventTapped and the slot in the controller's
    // arrays, so the names, the icons and those arrays must keep the same order. The lambda copies
    // i, because the loop variable is gone when the tap comes. The buttons sit at x -210, 0 and
    // 210.
    for (int i = 0; i < 3; ++i) {
        engine::Button* b =
            UiButton::Add(eventRow, eventNames[i], "",
                          UiPlace::At({-210.0f + 210.0f * i, 0.0f}, {130.0f, 130.0f}),
                          {.sprite = eventIcons[i]}, [home, i] { home->OnEventTapped(i); });
        home->buttonEvents[i] = b;
        home->textEventStates[i] =
            UiLabel::Add(&engine::RectTransform::Of(*b->gameObject()), "TextState", "",
                         UiPlace::At({0.0f, -80.0f}, {180.0f, 40.0f}),
                         {.fontSize = 28, .bold = true, .wrap = false});
    }

    // Bottom: play, and the other scenes.
    UiButton::Add(
        screen, "ButtonPlay", "Play", UiPlace::At({0.0f, playY}, {560.0f, 170.0f}).Anchor(bottom),
        {.sprite = "UI/button_play", .fontSize = 64}, [home] { home->OnHomeStartTapped(); });
    // The three scene buttons are 320 wide and 340 apart, which leaves gaps of 20 between them.
    UiButton::Add(screen, "OpenCharacterSceneButton", "Dress up",
                  UiPlace::At({-340.0f, rowY}, {320.0f, 120.0f}).Anchor(bottom),
                  {.sprite = "UI/button_secondary", .fontSize = 40},
                  [home] { home->OnStartTapped(); });
    UiButton::Add(screen, "OpenModelSceneButton", "Models",
                  UiPlace::At({0.0f, rowY}, {320.0f, 120.0f}).Anchor(bottom),
                  {.sprite = "UI/button_secondary", .fontSize = 40},
                  [home] { home->OnModelTapped(); });
    engine::Button* decor = UiButton::Add(
        screen, "OpenRoomDecorSceneButton", "Decor",
        UiPlace::At({340.0f, rowY}, {320.0f, 120.0f}).Anchor(bottom),
        {.sprite = "UI/button_secondary", .fontSize = 40}, [home] { home->OnDecorTapped(); });
    // This button is wide, not round, so it gets a small padlock at its left end instead of the
    // full cover that Lock() makes.
    engine::RectTransform* decorLock =
        UiRect::Create("Lock", &engine::RectTransform::Of(*decor->gameObject()),
                       UiPlace::At({-120.0f, 0.0f}, {64.0f, 64.0f}));
    UiImage::Add(decorLock, "UI/lock", false);
    home->goLockDecor = engine::Ref<engine::GameObject>(decorLock->gameObject());

    // Just above the bottom banner's strip.
    NativeAdFacade* card = NativeAdPrefabs::BuildSlot(screen, TypeNativeAd::Home, {0.0f, 0.0f});
    engine::RectTransform& cardRt = engine::RectTransform::Of(*card->gameObject());
    // The slot is built at a placeholder position and then moved. The anchors are set first
    // because the anchored position is measured from them; cardY only means "above the bottom
    // edge" once they are at the bottom centre.
    cardRt.SetAnchors(bottom, bottom);
    cardRt.SetAnchoredPosition({0.0f, cardY});

    engine::RectTransform* tipRt =
        UiRect::Create("LockedTip", screen, UiPlace::At({0.0f, 60.0f}, {760.0f, 110.0f}));
    UiImage::Add(tipRt, "UI/tooltip", false);
    home->textLockedTip = UiLabel::Fill(tipRt, "TextTip", "", {.fontSize = 40, .bold = true});
    // Hidden until a locked feature is tapped; the controller reaches it through the text's
    // reference.
    tipRt->gameObject()->SetActive(false);

    // Added as the screen's last child, after the tip and all buttons, so popups placed under it
    // come in front of them. Widgets added to the screen later would break that order.
    engine::RectTransform* popups = UiRect::Create("HomePopups", screen, UiPlace::Fill());
    home->popupRoot = engine::Ref<engine::GameObject>(popups->gameObject());

    // The schedule goes first, so that it is already active when the home screen comes on and can
    // be asked about the events.
    eventsGo->SetActive(true);
    screen->gameObject()->SetActive(true);
}
