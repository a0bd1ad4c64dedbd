/*
 * Turns a loaded dressing scene into the match screen. Attach acts when the pending flag is up: it
 * puts a DollDecoreController in place of the scene's tab controller, carries the old state over,
 * rewires the tabs, and then builds the zoom frame, the opponent and the judging panels, storing
 * each in the controller. The order matters: state is copied before the old controller goes, and
 * score texts, dolls and effects exist before the part animations that refer to them. Panels for
 * later stages are built hidden.
 */
#include "match/fashion/MatchScreen.h"

#include <string>
#include <vector>

#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/ui/MainCanvas.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/DollImage.h"
#include "dolls/DollPrefab.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpScreen.h"
#include "dolls/makeup/EditUICharacterScene.h"
#include "match/fashion/CommentPanel.h"
#include "match/fashion/DecorePartAnimation.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/MatchEffects.h"
#include "match/fashion/ReactionCell.h"
#include "match/fashion/StartLevelAnimation.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chestroom/PopupChestRoom.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr engine::Vec2 TOP{0.5f, 1.0f};
constexpr int REACTION_CELLS = 3;
constexpr int REACTION_ICONS = 3;
const engine::Color WHITE{1, 1, 1, 1};

// Positions count from the top centre, so a negative y goes down the screen.
UiPlace Top(engine::Vec2 pos, engine::Vec2 size) {
    return UiPlace::At(pos, size).Anchor(TOP);
}

// The tab controller's state moves over as it is; only the type changes.
void TakeOver(DollDecoreController& to, DressUpTabController& from) {
    // The old controller is destroyed after this copy. A field added to DressUpTabController has
    // to be added here too, or the match starts with that field's default.
    to.decorePage = from.decorePage;
    to.decoreBarButtons = from.decoreBarButtons;
    to.listScrollCache = from.listScrollCache;
    to.showIconOnTapped = from.showIconOnTapped;
    to.lastDecoreIndex = from.lastDecoreIndex;
    to.listSortedTabIndex = from.listSortedTabIndex;
    to.listItemsSorted = from.listItemsSorted;
    to.listItemsTabOther = from.listItemsTabOther;
    to.hasSortedTabOther = from.hasSortedTabOther;
    to.itemScroll = from.itemScroll;
    to.dollHolder = from.dollHolder;
    to.normalPosition = from.normalPosition;
    to.normalScale = from.normalScale;
    to.makeupPosition = from.makeupPosition;
    to.makeupScale = from.makeupScale;
}

void BuildCommentFeed(DollDecoreController& match, engine::RectTransform* layer) {
    engine::RectTransform* feed = UiRect::Create(
        "commentPanel", layer, UiPlace::At({0.0f, 330.0f}, {700.0f, 660.0f}).Anchor({0.5f, 0.0f}));
    auto* panel = feed->gameObject()->AddComponent<CommentPanel>();
    engine::RectTransform* content = UiRect::Create("Content", feed, UiPlace::Fill());
    // The cells are made once, here, and registered with the panel in order. Within a cell the
    // background is created first, so the texts and icons draw over it.
    for (int i = 0; i < REACTION_CELLS; ++i) {
        engine::RectTransform* rt = UiRect::Create("ReactionCell" + std::to_string(i), content,
                                                   UiPlace::At({0.0f, 0.0f}, {640.0f, 100.0f}));
        auto* cell = rt->gameObject()->AddComponent<ReactionCell>();
        cell->commentPanel = panel;
        // Staggers the cells: the delays are 0.2, 1.5 and 2.8.
        cell->moveDeplay = 0.2f + 1.3f * static_cast<float>(i);
        engine::RectTransform* bg = UiRect::Create("imageBackground", rt, UiPlace::Fill());
        UiImage::Add(bg, panel->singleLineBG, false);
        cell->imageBackground = bg;
        // The inset of 200 keeps the comment clear of the icons: the leftmost is centred 170 from
        // the right edge and 44 wide, so it reaches 192.
        engine::RectTransform* text =
            UiRect::Create("textComment", rt, UiPlace::Fill().Inset(30, 8, 200, 8));
        UiLabel::On(text, "", {.fontSize = 32, .alignment = engine::TextAnchor::MiddleLeft});
        cell->textComment = text;
        engine::RectTransform* count =
            UiRect::Create("textReactionCount", rt,
                           UiPlace::At({-40.0f, 0.0f}, {90.0f, 60.0f}).Anchor({1.0f, 0.5f}));
        UiLabel::On(count, "", {.fontSize = 28, .bold = true});
        cell->textReactionCount = count;
        // Each step makes a pair, so both icon lists share one index. The row's icons are 34 apart
        // and 44 wide, so neighbours overlap by 10. The floating ones climb to the left, at (-60,
        // 40), (-90, 64) and (-120, 88).
        for (int k = 0; k < REACTION_ICONS; ++k) {
            engine::RectTransform* icon = UiRect::Create(
                "iconReact" + std::to_string(k), rt,
                UiPlace::At({-170.0f + 34.0f * static_cast<float>(k), 0.0f}, {44.0f, 44.0f})
                    .Anchor({1.0f, 0.5f}));
            UiImage::Add(icon, "", false);
            cell->listIconReact.push_back(icon);
            engine::RectTransform* floating = UiRect::Create(
                "iconFloating" + std::to_string(k), rt,
                UiPlace::At(
                    {-60.0f - 30.0f * static_cast<float>(k), 40.0f + 24.0f * static_cast<float>(k)},
                    {36.0f, 36.0f})
                    .Anchor({1.0f, 0.5f}));
            UiImage::Add(floating, "", false);
            cell->listIconFloating.push_back(floating);
        }
        panel->cells.push_back(cell);
    }
    feed->gameObject()->SetActive(false);
    match.commentPanel = panel;
}

// CheckZoom moves and scales the doll inside a frame of its own. Between
// its two placements (179 at scale 1, -1918 at scale 4) one point of the doll
// stays put, 699 above the doll's pivot; the pivot is set so that point is
// just above the face's middle, so the zoomed face sits in the middle of the
// doll's area, and the frame so that the dress-up placement leaves the doll
// exactly where the dress-up screen put it. The paint cards zoom with the
// face they paint.
void BuildCharacterZoom(DollDecoreController& match, DollSkinController& skin) {
    using C = DollDecoreController;
    // A point h above the pivot is shown at y + scale * h. Setting 179 + h equal to -1918 + 4h
    // gives h = 2097 / 3 = 699, and both placements show that point at 878.
    constexpr float STILL_ABOVE_PIVOT =
        (C::DRESS_UP_ZOOM_Y - C::MAKE_UP_ZOOM_Y) / (C::MAKE_UP_ZOOM_SCALE - 1.0f);
    // The still point lies 62 above the face's middle. At scale 4 that distance becomes 248, so
    // the face's middle ends up 292 - 248 = 44 above the centre of the doll's area.
    constexpr float STILL_ABOVE_MIDDLE = 292.0f;  // the face's middle is 230 above
    constexpr float DOLL_HEIGHT = 1000.0f;
    // 699 - 292 = 407: the pivot lies this far below the doll's middle, which is 0.5 - 0.407 =
    // 0.093 of its height.
    const float pivotBelowMiddle = STILL_ABOVE_PIVOT - STILL_ABOVE_MIDDLE;
    engine::RectTransform* holder = match.characterTransform.get();
    // The frame sits at -(407 + 179) = -586. Adding the zoom's own 179 puts the pivot at -407, so
    // at scale 1 the doll's middle falls on the holder's centre. Changing one of the zoom
    // constants moves both values together.
    engine::RectTransform* frame =
        UiRect::Create("characterFrame", holder,
                       UiPlace::At({0.0f, -(pivotBelowMiddle + C::DRESS_UP_ZOOM_Y)}, {0, 0}));
    engine::RectTransform* zoom =
        UiRect::Create("characterZoom", frame,
                       UiPlace::At({0.0f, C::DRESS_UP_ZOOM_Y}, {600.0f, DOLL_HEIGHT})
                           .Pivot({0.5f, 0.5f - pivotBelowMiddle / DOLL_HEIGHT}));
    if (DollImage* doll = skin.characterImage.get())
        doll->gameObject()->SetParent(zoom->gameObject());
    if (engine::GameObject* cards = skin.scratchCardContainer.get()) {
        cards->SetParent(zoom->gameObject());
        // The start animation's end shows the cards; until then the curtain is up.
        if (StartLevelAnimation* curtain = StartLevelAnimation::Instance();
            curtain && curtain->isPlaying())
            cards->SetActive(false);
    }
    // The frame was created last and would draw over the holder's other children; index 0 puts it
    // beneath them.
    frame->gameObject()->SetSiblingIndex(0);
    match.characterZoom = zoom;
}

// The scene's modes: the main UI layer (drawn through the scene's camera in
// dress-up mode) and the buttons makeup mode hides.
void BuildSceneMode(DollDecoreController& match, engine::GameObject& canvas,
                    engine::GameObject& screen) {
    // The camera and the MainCanvas are added only where missing, so a scene that brings its own
    // keeps them.
    if (!MainCanvas::FindMainCamera())
        engine::GameObject::Create(MainCanvas::MAIN_CAMERA_NAME)->AddComponent<engine::Camera>();
    if (!canvas.GetComponent<MainCanvas>()) canvas.AddComponent<MainCanvas>();
    auto* mode = screen.AddComponent<EditUICharacterScene>();
    if (engine::GameObject* back = screen.Find("TopBar/buttonHome")) mode->backButton = back;
    match.sceneMode = mode;
    // Authored: the marker is the dress tab itself, the first of the dress-up set.
    if (DollDecoreController::DRESS_TAB < static_cast<int>(match.decoreBarButtons.size())) {
        if (engine::Image* tab =
                match.decoreBarButtons[static_cast<std::size_t>(DollDecoreController::DRESS_TAB)]
                    .get())
            match.dressTarget = &engine::RectTransform::Of(*tab->gameObject());
    }
}

// The dressing screen's popups (unlock, save prompts, hair colours) are its
// children, so the match's controls, drawn after the whole screen, would sit
// over them and take their taps: they move up to the canvas, right above the
// match's layer (and under the chest, which comes later).
void RaisePopupsAboveTheMatch(engine::GameObject& screen, engine::GameObject& layer) {
    // Collected first and moved afterwards, because SetParent takes a child out of the screen and
    // would shift the indices this loop counts on. Only direct children of the screen are looked
    // at.
    std::vector<engine::GameObject*> popups;
    for (int i = 0; i < screen.childCount(); ++i) {
        engine::GameObject* part = screen.GetChild(i);
        if (part->GetComponent<AnimationPopup>()) popups.push_back(part);
    }
    engine::GameObject* canvas = layer.parent();
    if (!canvas) return;
    // Each popup takes the next index after the layer, which keeps their order among themselves.
    int at = layer.GetSiblingIndex() + 1;
    for (engine::GameObject* popup : popups) popup->SetParent(canvas, at++);
}

}  // namespace

// One flag for the whole program: MatchEntry raises it before the scene change, and Attach lowers
// it once it has found the dressing screen.
bool& MatchScreen::pending() {
    static bool value = false;
    return value;
}

DollDecoreController* MatchScreen::Attach(engine::Scene& scene) {
    if (!pending()) return nullptr;
    engine::GameObject* canvas = scene.FindRoot(DressUpScreen::CANVAS_NAME);
    engine::GameObject* screen = canvas ? canvas->Find("DressUpScreen") : nullptr;
    DollSkinController* skin = screen ? screen->GetComponent<DollSkinController>() : nullptr;
    auto* old = screen ? screen->GetComponent<DressUpTabController>() : nullptr;
    if (!skin || !old) return nullptr;
    // Lowered only after every lookup has succeeded. A scene without the dressing screen returns
    // earlier and leaves the request standing for a later call.
    pending() = false;

    auto* match = screen->AddComponent<DollDecoreController>();
    TakeOver(*match, *old);
    // The skin controller is pointed at the new component before the old one is destroyed further
    // down, so it is not left referring to a dead controller.
    skin->decoreController = engine::Ref<ScrollListItemBase>(match);
    // Shared by all the handlers below, which test it before each call.
    engine::Ref<DollDecoreController> ref(match);
    for (std::size_t slot = 0; slot < match->decoreBarButtons.size(); ++slot) {
        engine::Image* tab = match->decoreBarButtons[slot].get();
        auto* button = tab ? tab->gameObject()->GetComponent<engine::Button>() : nullptr;
        // A slot without a tab image or button is passed over and ends up in neither tab list.
        if (!button) continue;
        // Listeners set up before this point are dropped, so a tap drives the match's controller
        // alone and not the one being destroyed.
        button->onClick.RemoveAllListeners();
        int s = static_cast<int>(slot);
        // The lock is asked for at the time of the tap, so a tab that is locked or freed later
        // needs no new wiring. The slot number is captured by value for each button.
        button->onClick.AddListener([ref, s] {
            if (ref && !ref->IsTabLocked(s)) ref->OnDecoreTabClicked(s);
        });
        (s < DollDecoreController::FIRST_DRESS_UP_SLOT ? match->listMakeUpTabs
                                                       : match->listDressUpTabs)
            .emplace_back(tab->gameObject());
    }
    engine::Engine::Get().Destroy(old);

    auto* screenRt = screen->GetComponent<engine::RectTransform>();
    // Gathers the parts of the dressing screen other than the background and the doll. It runs
    // before the popups are moved to the canvas, so they are in the list, and before the opponent
    // is added to the screen, so the opponent is not.
    for (int i = 0; i < screen->childCount(); ++i) {
        engine::GameObject* part = screen->GetChild(i);
        if (part->name() != "imageBackground" && part->name() != "dollHolder")
            match->dressingUi.emplace_back(part);
    }
    // Keeps the holder under a second name, because dollHolder itself is cleared below and
    // BuildCharacterZoom works through characterTransform.
    match->characterTransform = match->dollHolder;
    if (match->dollHolder) {
        // The holder's current scale and height are recorded as the normal placement.
        // BuildCharacterZoom uses the holder without a test of its own, so it has to stay inside
        // this check.
        match->normalScale = match->dollHolder->transform().localScale().x;
        match->normalPositionY = match->dollHolder->anchoredPosition().y;
        BuildCharacterZoom(*match, *skin);
    }
    // The match zooms by tab set (CheckZoom), not by the dress-up screen's tab zoom.
    match->dollHolder = nullptr;
    BuildSceneMode(*match, *canvas, *screen);

    // The opponent stands where the player does, hidden until the reveal.
    engine::RectTransform* enemy =
        UiRect::Create("enemyCharacter", screenRt, Top({0.0f, -645.0f}, {600.0f, 1000.0f}));
    if (match->dollHolder)
        enemy->gameObject()->SetSiblingIndex(match->dollHolder->gameObject()->GetSiblingIndex() +
                                             1);
    // The opponent's doll is built here because the part animations further down take their doll
    // from enemyCharacter.
    engine::GameObject* enemyDoll = DollPrefab::Build(enemy->gameObject());
    match->enemyCharacter = enemyDoll->GetComponent<DollImage>();
    match->characterTransformEnemy = enemy;
    enemy->gameObject()->SetActive(false);

    // The match's own controls and panels, above the dressing screen.
    engine::RectTransform* layer = UiRect::Create("MatchLayer", canvas, UiPlace::Fill());
    engine::RectTransform* layerScreen = layer;
    // Has to run while the layer is in place but before the chest holders are added at the end, so
    // that those come after the raised popups.
    RaisePopupsAboveTheMatch(*screen, *layer->gameObject());
    match->switchButton =
        UiButton::Add(layerScreen, "buttonSwitch", DollDecoreController::makeUpText,
                      Top({-300.0f, -1090.0f}, {330.0f, 120.0f}),
                      {.sprite = "UI/button_secondary", .fontSize = 40}, [ref] {
                          if (ref) ref->OnSwitchTapped();
                      });
    // The label is a child named "Text"; if it is not found, txtSwitch stays unset.
    if (engine::GameObject* t = match->switchButton->gameObject()->Find("Text"))
        match->txtSwitch = t->GetComponent<engine::Text>();
    match->submitButton = UiButton::Add(layerScreen, "buttonSubmit", "Submit",
                                        Top({300.0f, -1090.0f}, {330.0f, 120.0f}),
                                        {.sprite = "UI/button_go", .fontSize = 44}, [ref] {
                                            if (ref) ref->OnSubmitLookTapped();
                                        });

    // The panel and its text are built with a starting value and stay hidden until the match shows
    // them.
    engine::RectTransform* countdown =
        UiRect::Create("countdownEnemyPanel", layer, Top({0.0f, -260.0f}, {420.0f, 170.0f}));
    UiImage::Add(countdown, "Match/Judge/countdown_panel", false);
    match->txtEnemyCountdown =
        UiLabel::Add(countdown, "txtEnemyCountdown", "0:04",
                     UiPlace::At({40.0f, 0.0f}, {260.0f, 120.0f}), {.fontSize = 72, .bold = true});
    countdown->gameObject()->SetActive(false);
    match->countdownEnemyPanel = countdown->gameObject();

    engine::RectTransform* scoreBlock =
        UiRect::Create("scorePanel", layer, Top({0.0f, -250.0f}, {1000.0f, 170.0f}));
    // Builds two mirrored blocks, the player's 250 left of the centre and the opponent's 250
    // right.
    for (auto [name, x] : {std::pair{"txtPoint", -250.0f}, std::pair{"txtPointEnemy", 250.0f}}) {
        engine::RectTransform* block = UiRect::Create(std::string(name) + "Block", scoreBlock,
                                                      UiPlace::At({x, 0.0f}, {300.0f, 150.0f}));
        UiImage::Add(block, "Match/Judge/score_block", false);
        // The name picks the field that receives the text. It is wrapped in a std::string below
        // because comparing two plain char pointers would compare addresses, not letters.
        engine::Text* t = UiLabel::Fill(block, name, "0", {.fontSize = 80, .bold = true});
        (std::string(name) == "txtPoint" ? match->txtPoint : match->txtPointEnemy) = t;
    }
    scoreBlock->gameObject()->SetActive(false);
    match->scorePanel = scoreBlock->gameObject();

    BuildCommentFeed(*match, layer);

    // Created after the scores and the comment feed, so particles draw over them, and before the
    // winner panel and the buttons, which draw over the particles.
    engine::RectTransform* effects = UiRect::Create("effectManager", layer, UiPlace::Fill());
    auto* fx = effects->gameObject()->AddComponent<MatchEffects>();
    fx->enemyAppearTarget = enemy;
    match->effectManager = fx;

    // One animation for each side, both sharing the effects component. This loop needs the score
    // texts, the two dolls and fx to be set already; moved further up, it would store empty
    // references.
    for (auto [side, isPlayer] :
         {std::pair{"playerDecorePart", true}, std::pair{"enemyDecorePart", false}}) {
        auto* part = UiRect::Create(side, layer, UiPlace::Fill())
                         ->gameObject()
                         ->AddComponent<DecorePartAnimation>();
        part->isPlayer = isPlayer;
        part->effectManager = fx;
        part->doll = isPlayer ? skin->characterImage : match->enemyCharacter;
        part->textScore = isPlayer ? match->txtPoint : match->txtPointEnemy;
        (isPlayer ? match->playerDecorePart : match->enemyDecorePart) = part;
    }

    engine::RectTransform* winner =
        UiRect::Create("winnerPanel", layer, Top({0.0f, -330.0f}, {900.0f, 300.0f}));
    UiImage::Add(winner, "Match/Judge/winner_banner", false);
    match->txtResult =
        UiLabel::Add(winner, "txtResult", "", UiPlace::At({0.0f, -40.0f}, {640.0f, 130.0f}),
                     {.fontSize = 80, .bold = true, .color = WHITE});
    winner->gameObject()->SetActive(false);
    match->winnerPanel = winner->gameObject();

    match->buttonCancelPreview =
        UiButton::Add(layer, "buttonCancelPreview", "Back",
                      UiPlace::At({0.0f, 260.0f}, {420.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                      {.sprite = "UI/button_secondary", .fontSize = 56}, [ref] {
                          if (ref) ref->OnCancelPreviewTapped();
                      });
    match->buttonCancelPreview->gameObject()->SetActive(false);
    // This listener joins those already on the preview button, unlike the tabs, whose listeners
    // were cleared.
    if (skin->buttonPreview) {
        skin->buttonPreview->onClick.AddListener([ref] {
            if (ref) ref->OnPreviewTapped();
        });
    }

    // Takes the same place and size as buttonCancelPreview, so the two would cover each other if
    // shown together. Both start hidden.
    match->homeButton =
        UiButton::Add(layer, "homeButton", "Home",
                      UiPlace::At({0.0f, 260.0f}, {420.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                      {.sprite = "UI/button_go", .fontSize = 56}, [ref] {
                          if (ref) ref->OnHomeTapped();
                      });
    match->homeButton->gameObject()->SetActive(false);

    // The popup holders go on the canvas after the match's layer, so what opens in them draws
    // above the match. The chest room's holder comes second and lies above the chest's.
    engine::RectTransform* holderRt = engine::RectTransform::Create("popupCacheWinReward", canvas);
    holderRt->Stretch();
    holderRt->gameObject()->SetActive(false);
    auto* holder = holderRt->gameObject()->AddComponent<CachePopup>();
    holder->popupFileName = PopupChest::PREFAB_NAME;
    match->popupCacheWinReward = holder;

    engine::RectTransform* roomRt = engine::RectTransform::Create("popupCacheChestRoom", canvas);
    roomRt->Stretch();
    roomRt->gameObject()->SetActive(false);
    auto* room = roomRt->gameObject()->AddComponent<CachePopup>();
    room->popupFileName = PopupChestRoom::PREFAB_NAME;
    match->goPopupChestRoom = room;
    return match;
}
