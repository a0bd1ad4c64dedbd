/*
 * Builds the start-up canvas in code and hands its parts to GameManagerData, which shows and fills
 * them later. Build creates the canvas, then calls one builder per part; the order of those calls
 * is the drawing order. The popups, the notice and the loading screen each end by storing their
 * pointers in the manager. The quit and rate builders first look for a registered prefab and make
 * a plain question only when they get none.
 */
#include "core/StartUpCanvas.h"

#include "core/GameManagerData.h"
#include "core/StartUpSplash.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/kit/SortingLayers.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vec2;

namespace {

RectTransform* Rect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    return UiRect::Create(name, parent, UiPlace::At(pos, size));
}

// The message area of a standard popup: the upper part of its body, so the
// buttons below never cover the text.
void AddMessage(const PopupLayout::Parts& parts, const std::string& name, const std::string& text) {
    // Anchors from 0.4 to 1.0 give the message the upper 60 percent of the body's height; in a
    // body 500 high that is the top 300, with 200 left for the buttons.
    RectTransform* area = UiRect::Create(name + "Area", parts.body,
                                         UiPlace::Fill().Anchors({0.0f, 0.4f}, {1.0f, 1.0f}));
    UiLabel::Fill(area, name, text, {.fontSize = 46});
}

// The question's two answers: the left one acts, the right one closes.
void AddChoice(const PopupLayout::Parts& parts, const std::string& yesName,
               const std::string& yesLabel, std::function<void()> onYes, const std::string& noName,
               const std::string& noLabel) {
    // Only the right button is wired to close the popup here. The left one runs onYes and nothing
    // else, so an action that leaves the game running has to hide the popup itself, as the rate
    // answer does.
    AnimationPopup* popup = parts.animator;
    auto [yes, no] = UiChoice::Add(parts.body, UiChoice::BELOW_MESSAGE,
                                   {yesName, yesLabel, "UI/button_primary", std::move(onYes)},
                                   {noName, noLabel, "UI/button_secondary"});
    (void)yes;
    // The popup is passed as the owner of the connection as well as captured, which ties the raw
    // pointer in the lambda to the popup's own life.
    no->onClick.Connect(popup, [popup] { popup->OnHide(); });
}

// The full screen of a back-key popup when a feature registered one under
// "Popups/<fileName>"; null leaves the plain question below.
AnimationPopup* InstantiatePopup(const std::string& fileName, GameObject* canvas) {
    const std::string path = std::string(CachePopup::PREFAB_FOLDER) + fileName;
    // Asking first makes an unregistered prefab an ordinary case: the caller gets null and builds
    // its plain popup.
    if (!engine::Resources::HasPrefab(path)) return nullptr;
    GameObject* popup = engine::Resources::Instantiate(path, canvas);
    return popup ? popup->GetComponentInChildren<AnimationPopup>(true) : nullptr;
}

}  // namespace

// The manager must outlive the call, since the builders write into it. BuildLoadingPopup has to
// run before the splash is built, because the splash is given the manager.loadingPopup set there.
void StartUpCanvas::Build(GameObject* parent, GameManagerData& manager) {
    RectTransform* canvas = RectTransform::Create("StartUpCanvas", parent);
    canvas->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;
    GameObject* root = canvas->gameObject();
    // The banner strips are made first, so the popups created after them are drawn over them.
    BuildBannerBackgrounds(root, manager);
    BuildCoinRewardNotice(root, manager);
    BuildReceiveItemPopup(root, manager);
    BuildQuitPopup(root, manager);
    BuildRatePopup(root, manager);
    // Last: the loading screen covers everything else on this canvas.
    BuildLoadingPopup(root, manager);
    // What the window shows from its first frame until that loading screen.
    StartUpSplash::Build(root, manager.loadingPopup.get());
}

// Builds the loading screen switched off and gives the manager three handles: the whole screen to
// switch on, the bar to fill and the character picture to set.
void StartUpCanvas::BuildLoadingPopup(GameObject* canvas, GameManagerData& manager) {
    RectTransform* popup = RectTransform::Create("LoadingPopup", canvas);
    popup->Stretch();
    // The splash watches this object and steps aside once it is active, so it must start inactive
    // or the splash would hide at its first LateUpdate.
    popup->gameObject()->SetActive(false);
    // The background takes every tap while the bar runs.
    UiImage::Add(UiRect::Create("LoadingBackground", popup, UiPlace::Fill()), "UI/bg_loading");

    Image* character = UiImage::Add(
        Rect("LoadingCharacter", popup->gameObject(), {0.0f, 180.0f}, {640.0f, 640.0f}), "", false);
    // The loading pictures can differ in shape; this fits each into the 640 square without
    // stretching it.
    character->preserveAspect = true;

    RectTransform* frame =
        Rect("LoadingBarFrame", popup->gameObject(), {0.0f, -620.0f}, {880.0f, 96.0f});
    UiImage::Add(frame, "UI/loading_bar_frame", false);
    // An inset of 18 on each side leaves a track of 844 by 60 inside the 880 by 96 frame.
    RectTransform* track =
        UiRect::Create("LoadingBarTrack", frame, UiPlace::Fill().Inset(18.0f, 18.0f, 18.0f, 18.0f));
    UiImage::Add(track, "UI/bar_track", false);
    Image* progress = UiImage::Add(UiRect::Create("LoadingProgress", track, UiPlace::Fill()),
                                   "UI/bar_fill", false);
    // The bar grows by showing a larger share of its picture, not by being resized: at a fill
    // amount of 0.5, 422 of the 844 units are drawn. It starts at 0, so no old progress shows when
    // the screen opens.
    progress->type = engine::ImageType::Filled;
    progress->fillMethod = engine::FillMethod::Horizontal;
    progress->fillOrigin = 0;
    progress->SetFillAmount(0.0f);

    // Same text, place, box and font size as the splash's label, so the words do not jump when
    // this screen replaces it. Change both together.
    UiLabel::Add(popup, "LoadingText", "Loading...", UiPlace::At({0.0f, -520.0f}, {600.0f, 80.0f}),
                 {.fontSize = 48});

    manager.loadingPopup = popup->gameObject();
    manager.progressImage = progress;
    manager.characterImage = character;
}

// Builds the notice as a full-screen root with a small panel in it. The text starts blank, and the
// manager gets it together with the animator so that it can write the amount before showing the
// notice.
void StartUpCanvas::BuildCoinRewardNotice(GameObject* canvas, GameManagerData& manager) {
    // No dim and no tap target: the notice floats over the screen, which
    // stays usable, and goes by itself.
    RectTransform* root = RectTransform::Create("CoinRewardNotice", canvas);
    root->Stretch();
    root->gameObject()->SetActive(false);
    RectTransform* content = Rect("Content", root->gameObject(), {0.0f, 420.0f}, {620.0f, 200.0f});
    UiImage::Add(content, "UI/panel", false);
    UiImage::Add(Rect("CoinIcon", content->gameObject(), {-200.0f, 0.0f}, {130.0f, 130.0f}),
                 "UI/coin", false);
    engine::Text* text =
        UiLabel::Add(content, "CoinRewardValue", "", UiPlace::At({70.0f, 0.0f}, {380.0f, 160.0f}),
                     {.fontSize = 80, .bold = true});

    auto* animator = root->gameObject()->AddComponent<AnimationPopup>();
    // The animator sits on the stretched root but animates only the panel, so the scaling happens
    // around the notice and not the whole screen.
    animator->content = content;
    animator->animationType = PopupAnimationType::scale;
    // Taken from the manager's constant, so the notice and the manager's own code share one
    // duration.
    animator->showDuration = GameManagerData::COIN_NOTICE_SECONDS;
    manager.coinRewardPopup = animator;
    manager.coinRewardText = text;
}

// Builds the popup from the standard layout and leaves the icon for the manager to set for each
// item, so one popup serves every item received.
void StartUpCanvas::BuildReceiveItemPopup(GameObject* canvas, GameManagerData& manager) {
    PopupLayout::Parts parts =
        PopupLayout::Build(canvas, "ReceiveItemPopup", "New item!", {840.0f, 900.0f});
    Image* icon = UiImage::Add(
        Rect("ReceiveItemIcon", parts.body->gameObject(), {0.0f, 90.0f}, {440.0f, 440.0f}), "",
        false);
    icon->preserveAspect = true;
    AnimationPopup* popup = parts.animator;
    UiButton::Add(parts.body, "ButtonReceiveItemOk", "OK",
                  UiPlace::At({0.0f, -230.0f}, {360.0f, 140.0f}))
        ->onClick.Connect(popup, [popup] { popup->OnHide(); });
    manager.popupReceiveItem = parts.animator;
    manager.receiveItemIcon = icon;
}

// Either branch leaves manager.popupQuit set, so the back key need not know which kind of popup it
// opens. The early return keeps the plain popup from being built beside the registered one.
void StartUpCanvas::BuildQuitPopup(GameObject* canvas, GameManagerData& manager) {
    if (AnimationPopup* full = InstantiatePopup(QUIT_POPUP, canvas)) {
        manager.popupQuit = full;
        return;
    }
    PopupLayout::Parts parts =
        PopupLayout::Build(canvas, "QuitPopup", "Quit game", {860.0f, 760.0f});
    AddMessage(parts, "QuitMessage", "Leaving already? Your dolls will wait for you.");
    // The quit answer does not hide the popup, since it asks the application to end.
    AddChoice(
        parts, "ButtonQuitYes", "Quit", [] { engine::Application::Quit(); }, "ButtonQuitNo",
        "Stay");
    manager.popupQuit = parts.animator;
}

void StartUpCanvas::BuildRatePopup(GameObject* canvas, GameManagerData& manager) {
    if (AnimationPopup* full = InstantiatePopup(RATE_POPUP, canvas)) {
        manager.popupRate = full;
        return;
    }
    PopupLayout::Parts parts = PopupLayout::Build(canvas, "RatePopup", "Rate us", {860.0f, 760.0f});
    AddMessage(parts, "RateMessage", "Enjoying Doll Studio? A few stars help us a lot!");
    // The left answer is passed on without an owner, so it holds a Ref and tests it before hiding
    // the popup instead of trusting a raw pointer.
    engine::Ref<AnimationPopup> popup(parts.animator);
    // The stars and the store page come with the full rate screen; a rating
    // given here already stops the back key from asking again.
    AddChoice(
        parts, "ButtonRateYes", "Rate",
        [popup] {
            UserData::isRated(true);
            if (popup) popup->OnHide();
        },
        "ButtonRateNo", "Later");
    manager.popupRate = parts.animator;
}

void StartUpCanvas::BuildBannerBackgrounds(GameObject* canvas, GameManagerData& manager) {
    // Shown under the banner by the ad layer; off while there is no banner.
    auto strip = [canvas](const char* name, float anchorY) {
        // One anchorY value sets both anchors and the pivot. With 1 the strip hangs down from the
        // top edge of the canvas; with 0 it stands up from the bottom edge.
        RectTransform* rt = RectTransform::Create(name, canvas);
        rt->SetAnchors({0.0f, anchorY}, {1.0f, anchorY});
        rt->SetPivot({0.5f, anchorY});
        // The anchors already span the full width, so a width delta of 0 means exactly as wide as
        // the canvas; only the height of 170 is a real size.
        rt->SetSizeDelta({0.0f, BANNER_HEIGHT});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        UiImage::Add(rt, "UI/panel", false);
        rt->gameObject()->SetActive(false);
        return rt->gameObject();
    };
    manager.bannerBackgroundTop = strip("BannerBackgroundTop", 1.0f);
    manager.bannerBackgroundBottom = strip("BannerBackgroundBottom", 0.0f);
}
