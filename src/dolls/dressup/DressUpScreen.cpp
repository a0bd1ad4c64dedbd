/*
 * Assembles the dress-up screen in code under a canvas: background, doll with its paint cards, top
 * bar, side buttons, makeup tool, tab bar, item grid and popups. Build keeps the screen off while
 * its helpers fill the fields of one shared DollSkinController, then turns it on so the controller
 * wakes complete. The order matters: the tab bar creates the tab controller that the grid and the
 * doll's two resting places are then attached to. Clicks go through Refs to the controller, the
 * tabs or a cell.
 */
#include "dolls/dressup/DressUpScreen.h"

#include <string>

#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiItemGrid.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollPrefab.h"
#include "dolls/EffectWearItem.h"
#include "dolls/dressup/CoinLabel.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpArt.h"
#include "dolls/dressup/DressUpTabController.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/PaintCard.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace {

// Anchor points as fractions of the parent, with y growing upwards; under these three, a negative
// y offset therefore moves down from the top edge.
constexpr engine::Vec2 TOP{0.5f, 1.0f};
constexpr engine::Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr engine::Vec2 TOP_RIGHT{1.0f, 1.0f};
// The doll's rest: 1.05 times its canvas, its middle 645 below the top.
constexpr engine::Vec2 DOLL_POSITION{0.0f, -645.0f};
// The 600 by 1000 doll canvas becomes 630 by 1050. With its middle 645 below the top, it reaches
// from 120 to 1170.
constexpr float DOLL_SCALE = 1.05f;
// On a makeup tab the face (230 above the doll's middle) fills the doll area.
constexpr float MAKEUP_SCALE = 2.6f;
// Scaling is about the holder's middle, so the face ends up 2.6 * 230 = 598 above it. Putting the
// middle at -560 - 598 = -1158 brings the face to 560 below the top. A changed scale moves this
// point with it.
constexpr engine::Vec2 MAKEUP_POSITION{0.0f, -560.0f - MAKEUP_SCALE * 230.0f};

// Makes a small picture that starts hidden and returns a Ref to it, so the owner can show it when
// its state calls for it.
engine::Ref<engine::GameObject> Badge(engine::GameObject* parent, const std::string& name,
                                      const std::string& sprite, engine::Vec2 size,
                                      engine::Vec2 pos, engine::Vec2 anchor) {
    engine::RectTransform* rt = UiRect::Create(name, parent, UiPlace::At(pos, size).Anchor(anchor));
    UiImage::Add(rt, sprite, false);
    rt->gameObject()->SetActive(false);
    return engine::Ref<engine::GameObject>(rt->gameObject());
}

// A round side button with its picture and a small caption under it.
engine::Button* SideButton(engine::GameObject* parent, const std::string& name,
                           const std::string& sprite, const std::string& caption, engine::Vec2 pos,
                           std::function<void()> onClick) {
    engine::Button* button = UiButton::Add(&engine::RectTransform::Of(*parent), name, "",
                                           UiPlace::At(pos, {130.0f, 130.0f}).Anchor(TOP_RIGHT),
                                           UiButton::Compact(sprite), std::move(onClick));
    // The caption's centre is 88 below the button's middle. At 44 tall it starts at 66, just under
    // the button's edge at 65.
    engine::RectTransform* label = UiRect::Create("Caption", button->gameObject(),
                                                  UiPlace::At({0.0f, -88.0f}, {200.0f, 44.0f}));
    UiLabel::On(label, caption, {.fontSize = 30, .bold = true});
    return button;
}

// Turns a controller function into a click action that checks, when clicked, whether the
// controller is still there.
template <class F>
std::function<void()> Call(DollSkinController& skin, F f) {
    engine::Ref<DollSkinController> ref(&skin);
    return [ref, f] {
        if (ref) f(*ref);
    };
}

}  // namespace

// The scene's entry point: it makes the canvas and leaves the rest to Build, which can also be
// given a canvas that already exists.
void DressUpScreen::BuildScene() {
    engine::RectTransform* canvas = engine::RectTransform::Create(CANVAS_NAME);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    Build(canvas->gameObject());
}

// Returns the controller of the finished, active screen. The screen object and its parts belong to
// the canvas given.
DollSkinController* DressUpScreen::Build(engine::GameObject* canvas) {
    engine::RectTransform* screenRt = UiRect::Create("DressUpScreen", canvas, UiPlace::Fill());
    engine::GameObject* screen = screenRt->gameObject();
    // Off while it is put together: the controller wakes with its parts set.
    screen->SetActive(false);
    // Added first, because the helpers below write their parts into it.
    auto* skin = screen->AddComponent<DollSkinController>();

    engine::RectTransform* bg = UiRect::Create("imageBackground", screen, UiPlace::Fill());
    skin->imageBackground = engine::Ref<engine::Image>(UiImage::Add(bg, "UI/bg_sky"));
    // The background fills the screen, so it must not take taps.
    skin->imageBackground->raycastTarget = false;

    engine::RectTransform* holder = UiRect::Create(
        "dollHolder", screen, UiPlace::At(DOLL_POSITION, {600.0f, 1000.0f}).Anchor(TOP));
    // The doll and the paint cards are both children of this holder, so one scale and position
    // moves them together and the paint stays on the face.
    holder->transform().SetLocalScale({DOLL_SCALE, DOLL_SCALE, 1.0f});
    engine::GameObject* dollRoot = DollPrefab::Build(holder->gameObject());
    skin->characterImage = engine::Ref<DollImage>(dollRoot->GetComponent<DollImage>());
    engine::RectTransform* cards =
        UiRect::Create("scratchCardContainer", holder->gameObject(), UiPlace::Fill());
    skin->scratchCardContainer = engine::Ref<engine::GameObject>(cards->gameObject());
    // One card per makeup tool, named by the tool's number, which is how the tutorial finds card
    // "0". They start off and get no place or size here.
    for (int i = 0; i < MAKEUP_TOOL_COUNT; ++i) {
        engine::RectTransform* card =
            engine::RectTransform::Create(std::to_string(i), cards->gameObject());
        card->gameObject()->AddComponent<PaintCard>();
        card->gameObject()->SetActive(false);
    }

    BuildTopBar(screen, *skin);
    BuildSideButtons(screen, *skin);
    BuildMakeup(screen, *skin);
    BuildTabBar(screen, *skin);
    BuildGrid(screen, *skin);
    // The controller field has the base type, while the doll's resting places belong to
    // DressUpTabController, hence the cast. This must follow BuildTabBar, which fills the field;
    // before that the block would be skipped and the positions left unset.
    if (auto* tabs = dynamic_cast<DressUpTabController*>(skin->decoreController.get())) {
        tabs->dollHolder = engine::Ref<engine::RectTransform>(holder);
        tabs->normalPosition = DOLL_POSITION;
        tabs->normalScale = DOLL_SCALE;
        tabs->makeupPosition = MAKEUP_POSITION;
        tabs->makeupScale = MAKEUP_SCALE;
    }
    // After the other helpers, though buttons made earlier may open these popups: they read the
    // controller's popup fields when clicked, not when built.
    BuildPopups(screen, *skin);
    EffectWearItem::Create(screen);
    // Last, so that components under the screen wake with the references set above.
    screen->SetActive(true);
    return skin;
}

void DressUpScreen::BuildTopBar(engine::GameObject* screen, DollSkinController& skin) {
    // The centre lies half the bar's height below the top, which puts its upper edge exactly on
    // the screen's edge.
    engine::RectTransform* bar = UiRect::Create(
        "TopBar", screen,
        UiPlace::At({0.0f, -TOP_BAR_HEIGHT / 2}, {1080.0f, TOP_BAR_HEIGHT}).Anchor(TOP));
    UiButton::Add(bar, "buttonHome", "",
                  UiPlace::At({85.0f, 0.0f}, {110.0f, 110.0f}).Anchor({0.0f, 0.5f}),
                  UiButton::Compact("UI/home"),
                  Call(skin, [](DollSkinController& s) { s.OnBackToHomeTapped(); }));
    engine::RectTransform* coins =
        UiRect::Create("CoinCounter", bar->gameObject(),
                       UiPlace::At({310.0f, 0.0f}, {260.0f, 84.0f}).Anchor({0.0f, 0.5f}));
    UiImage::Add(coins, DressUpArt::COUNTER, false);
    UiImage::Add(
        UiRect::Create("Icon", coins->gameObject(), UiPlace::At({-95.0f, 0.0f}, {70.0f, 70.0f})),
        "UI/coin", false);
    engine::RectTransform* coinText = UiRect::Create("textCoin", coins->gameObject(),
                                                     UiPlace::At({30.0f, 0.0f}, {170.0f, 70.0f}));
    // The "0" is a starting text; CoinLabel gets the text object to write to.
    auto* label = coins->gameObject()->AddComponent<CoinLabel>();
    label->text =
        engine::Ref<engine::Text>(UiLabel::On(coinText, "0", {.fontSize = 40, .bold = true}));
    // Save calls OnBackTapped, while the home button calls OnBackToHomeTapped: two separate
    // controller paths, easily mixed up.
    UiButton::Add(bar, "buttonSaveDoll", "Save",
                  UiPlace::At({-140.0f, 0.0f}, {240.0f, 100.0f}).Anchor({1.0f, 0.5f}),
                  UiButton::Compact(DressUpArt::BUTTON_SAVE),
                  Call(skin, [](DollSkinController& s) { s.OnBackTapped(); }));
}

void DressUpScreen::BuildSideButtons(engine::GameObject* screen, DollSkinController& skin) {
    const float x = -90.0f;
    // The right column starts 240 below the top and goes down by 170 per button: -240, -410, -580,
    // -750 and -920.
    float y = -240.0f;
    const float step = 170.0f;
    engine::Button* random =
        SideButton(screen, "buttonRandom", DressUpArt::BUTTON_RANDOM, "Random", {x, y},
                   Call(skin, [](DollSkinController& s) { s.OnRandomSkin(); }));
    // A small badge over the button's upper right corner. The "3" is the text it shows until the
    // controller sets another through txtRandomFreeCount.
    engine::RectTransform* count = UiRect::Create("txtRandomFreeCount", random->gameObject(),
                                                  UiPlace::At({48.0f, 48.0f}, {56.0f, 56.0f}));
    UiImage::Add(count, "UI/badge_count", false);
    skin.txtRandomFreeCount = engine::Ref<engine::Text>(
        UiLabel::On(UiRect::Create("Text", count->gameObject(), UiPlace::Fill()), "3",
                    {.fontSize = 32, .bold = true, .color = UiPalette::WHITE}));
    // Takes the same corner as the free count and starts hidden, so the count is what shows first.
    skin.objRandomAdImage = Badge(random->gameObject(), "objRandomAdImage", "UI/button_video_icon",
                                  {60.0f, 60.0f}, {48.0f, 48.0f}, {0.5f, 0.5f});
    y -= step;
    SideButton(screen, "buttonClear", DressUpArt::BUTTON_CLEAR, "Clear", {x, y},
               Call(skin, [](DollSkinController& s) { s.ClearSkinDecore(); }));
    y -= step;
    SideButton(screen, "buttonLayerOrder", DressUpArt::BUTTON_LAYER, "To front", {x, y},
               Call(skin, [](DollSkinController& s) { s.OnLayerOrderTapped(); }));
    y -= step;
    SideButton(screen, "buttonHairColor", DressUpArt::BUTTON_HAIR_COLOR, "Hair", {x, y},
               Call(skin, [](DollSkinController& s) {
                   // The popup does not exist yet when this button is made, so the field is read
                   // and tested at the click.
                   if (s.objPopupHairSwatches) s.objPopupHairSwatches->SetActive(true);
               }));
    y -= step;
    skin.buttonPreview = engine::Ref<engine::Button>(
        SideButton(screen, "buttonPreview", DressUpArt::BUTTON_PREVIEW, "Preview", {x, y},
                   Call(skin, [](DollSkinController&) {})));
    // The left column: the other screens.
    float ly = -240.0f;
    // The unary plus turns each lambda into a plain function pointer. Without it every tuple would
    // have its own type, and the braced list could not be looped over.
    for (auto [name, sprite, caption, action] :
         {std::tuple{"buttonWardrobe", "UI/wardrobe", "Wardrobe",
                     +[](DollSkinController& s) { s.OnWardrobeTapped(); }},
          std::tuple{"buttonQuest", "UI/tasks", "Quests",
                     +[](DollSkinController& s) { s.OnQuestTapped(); }},
          std::tuple{"buttonGallery", "UI/camera", "Gallery",
                     +[](DollSkinController& s) { s.OnGalleryTapped(); }}}) {
        // Built by hand because SideButton anchors to the right edge. Size, caption and spacing
        // match the right column, so the rows line up.
        engine::Button* b =
            UiButton::Add(&engine::RectTransform::Of(*screen), name, "",
                          UiPlace::At({90.0f, ly}, {130.0f, 130.0f}).Anchor(TOP_LEFT),
                          UiButton::Compact(sprite), Call(skin, action));
        UiLabel::On(UiRect::Create("Caption", b->gameObject(),
                                   UiPlace::At({0.0f, -88.0f}, {200.0f, 44.0f})),
                    caption, {.fontSize = 30, .bold = true});
        ly -= step;
    }
}

// Builds one tool object that serves every makeup tool by changing its picture. The controller
// gets the tool and its holder separately, and the holder is what gets switched on and off.
void DressUpScreen::BuildMakeup(engine::GameObject* screen, DollSkinController& skin) {
    engine::RectTransform* holder =
        UiRect::Create("makeupToolHolder", screen,
                       UiPlace::At({-250.0f, -760.0f}, {200.0f, 320.0f}).Anchor(TOP_RIGHT));
    engine::RectTransform* toolRt = UiRect::Create("makeupTool", holder->gameObject(),
                                                   UiPlace::At({0.0f, 0.0f}, {150.0f, 300.0f}));
    engine::Image* picture = UiImage::Add(toolRt, DressUpArt::ToolSprite(0));
    picture->preserveAspect = true;
    auto* tool = toolRt->gameObject()->AddComponent<MakeupTool>();
    tool->imageTool = engine::Ref<engine::Image>(picture);
    // Filled by tool number, in the order ToolSprite uses, so number i means the same tool here,
    // in the paint cards and in the file names.
    for (int i = 0; i < MAKEUP_TOOL_COUNT; ++i)
        tool->toolSprites[static_cast<std::size_t>(i)] = DressUpArt::ToolSprite(i);
    skin.makeupTool = engine::Ref<MakeupTool>(tool);
    skin.makeupToolHolder = engine::Ref<engine::GameObject>(holder->gameObject());
    // Hidden at first: the screen opens without a makeup tool in view.
    holder->gameObject()->SetActive(false);
}

// Builds the scrolling row of tabs and the DressUpTabController behind it. It has to run before
// BuildGrid, which attaches its page to that controller.
void DressUpScreen::BuildTabBar(engine::GameObject* screen, DollSkinController& skin) {
    engine::RectTransform* bar = UiRect::Create(
        "TabBar", screen,
        UiPlace::At({0.0f, -TAB_BAR_TOP - TAB_BAR_HEIGHT / 2}, {1080.0f, TAB_BAR_HEIGHT})
            .Anchor(TOP));
    UiImage::Add(bar, DressUpArt::TAB_BAR);
    bar->gameObject()->AddComponent<engine::RectMask>();
    auto* scroll = bar->gameObject()->AddComponent<engine::ScrollRect>();
    // The row moves sideways only, and Clamped keeps it from being pulled past its ends.
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Clamped;
    engine::RectTransform* content =
        engine::RectTransform::Create("decoreBarButtons", bar->gameObject());
    // Tied to the bar's left edge and stretched over its height. With the pivot on the left as
    // well, the content grows to the right when it gets wider, so the first tab stays at the
    // start.
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14.0f;
    row->padding.left = 20.0f;
    row->padding.right = 20.0f;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // Sets the width that was left at 0 above to what the row needs. Ten tabs, for example, need
    // 20 + 10 * 124 + 9 * 14 + 20 = 1406, which is wider than the 1080 bar and so can be scrolled.
    auto* fit = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::FitMode::PreferredSize;
    scroll->content = engine::Ref<engine::RectTransform>(content);

    // Sits on the screen object and not on the bar, since it also steers the doll and the grid.
    auto* tabs = screen->AddComponent<DressUpTabController>();
    skin.decoreController = engine::Ref<ScrollListItemBase>(tabs);
    engine::Ref<DressUpTabController> ref(tabs);
    // The slot number is the tab's object name, its place in decoreBarButtons and the value sent
    // on a click, so the three must stay in step.
    for (int slot = 0; slot < DOLL_SLOT_COUNT; ++slot) {
        engine::RectTransform* tab = UiRect::Create(std::to_string(slot), content->gameObject(),
                                                    UiPlace::At({}, {124.0f, 124.0f}));
        engine::Image* frame = UiImage::Add(tab, DressUpArt::TAB_FRAME);
        auto* button = tab->gameObject()->AddComponent<engine::Button>();
        button->pressedScale = 0.94f;
        // The lock is asked about at the click, so a tab unlocked later works without being
        // rebuilt; a tap on a locked tab does nothing.
        button->onClick.AddListener([ref, slot] {
            if (ref && !ref->IsTabLocked(slot)) ref->OnDecoreTabClicked(slot);
        });
        // The Refs to the three badges are not kept. They can be reached as children of the tab by
        // name, so "Selected", "Lock" and "SelectedIcon" must not be renamed lightly.
        Badge(tab->gameObject(), "Selected", DressUpArt::TAB_SELECTED, {124.0f, 124.0f}, {},
              {0.5f, 0.5f});
        Badge(tab->gameObject(), "Lock", DressUpArt::TAB_LOCK, {56.0f, 56.0f}, {40.0f, -40.0f},
              {0.5f, 0.5f});
        Badge(tab->gameObject(), "SelectedIcon", DressUpArt::TAB_SELECTED, {40.0f, 40.0f},
              {0.0f, 60.0f}, {0.5f, 0.5f});
        engine::RectTransform* icon =
            UiRect::Create("Icon", tab->gameObject(), UiPlace::At({}, {92.0f, 92.0f}));
        engine::Image* iconImage = UiImage::Add(icon, DressUpArt::TabIcon(slot));
        // Lets a tap on the icon reach the tab's frame, which carries the button.
        iconImage->raycastTarget = false;
        iconImage->preserveAspect = true;
        tabs->decoreBarButtons.push_back(engine::Ref<engine::Image>(frame));
    }
    tabs->itemScroll = engine::Ref<engine::ScrollRect>(scroll);
}

void DressUpScreen::BuildGrid(engine::GameObject* screen, DollSkinController& skin) {
    float top = TAB_BAR_TOP + TAB_BAR_HEIGHT;
    engine::RectTransform* panel = engine::RectTransform::Create("ItemGrid", screen);
    panel->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    panel->SetPivot({0.5f, 0.0f});
    // The panel is fixed to the bottom and takes what the tab bar leaves of a 1920 tall canvas. If
    // the bar ended at 1200, the panel would be 720 tall.
    panel->SetSizeDelta({0.0f, 1920.0f - top});
    panel->SetAnchoredPosition({0.0f, 0.0f});
    UiImage::Add(panel, DressUpArt::GRID_PANEL);
    // The page exists before the grid so that its Ref can be passed to every cell the grid builds.
    auto* page = panel->gameObject()->AddComponent<DollDecorePage>();
    engine::Ref<DollDecorePage> pageRef(page);
    // The kit's pooled grid, with item buttons for cells.
    UiItemGrid* grid = UiItemGrid::Build(panel, "itemButtons", UiPlace::Fill(), CELL_POOL_SIZE,
                                         [pageRef](engine::RectTransform* content, int i) {
                                             return BuildCell(content, i, pageRef);
                                         });
    page->itemGrid = engine::Ref<UiItemGrid>(grid);
    page->scrollRect = engine::Ref<engine::ScrollRect>(grid->scrollRect());
    page->scrollContent = engine::Ref<engine::RectTransform>(grid->content());
    // Collects the item buttons in pool order, so the first entry is the "none" cell made for
    // index 0.
    for (int i = 0; i < grid->poolSize(); ++i) {
        engine::GameObject* go = grid->cell(i);
        if (auto* item = go ? go->GetComponent<ItemButton>() : nullptr)
            page->itemButtons.push_back(engine::Ref<ItemButton>(item));
    }
    // Joins the grid to the tabs. Without this link a tab has no page to fill, and the driver's
    // "dressup" command would report no cells.
    if (auto* tabs = dynamic_cast<ScrollListItemBase*>(skin.decoreController.get()))
        tabs->decorePage = pageRef;
}

// Builds one pooled cell and returns it to the grid. Cells are reused for different items, so only
// the parts are made here, with the state badges hidden. Cell 0 is the exception: it stands for
// wearing nothing and has its picture from the start.
engine::GameObject* DressUpScreen::BuildCell(engine::RectTransform* content, int i,
                                             engine::Ref<DollDecorePage> page) {
    engine::RectTransform* cell =
        UiRect::Create(std::to_string(i), content->gameObject(), UiPlace::At({}, {230.0f, 230.0f}));
    UiImage::Add(cell, i == 0 ? DressUpArt::CELL_NONE : DressUpArt::CELL_FRAME);
    auto* item = cell->gameObject()->AddComponent<ItemButton>();
    item->isNoneItem = i == 0;
    item->decorePage = page;
    engine::GameObject* go = cell->gameObject();
    item->objSelectedBG =
        Badge(go, "objSelectedBG", DressUpArt::CELL_SELECTED, {230.0f, 230.0f}, {}, {0.5f, 0.5f});
    engine::RectTransform* icon = UiRect::Create("image", go, UiPlace::Fill());
    // An inset of 22 on each side leaves 186 of the cell's 230 for the item picture, so the frame
    // stays visible around it.
    icon->SetOffsetMin({22.0f, 22.0f});
    icon->SetOffsetMax({-22.0f, -22.0f});
    engine::Image* iconImage = UiImage::Add(icon, "");
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    if (i == 0) iconImage->sprite = DressUpArt::CELL_NONE_ICON;
    item->image = engine::Ref<engine::Image>(iconImage);
    // The badges keep to separate corners so that several can show at once: the check at the upper
    // right, the lock at the lower right and the new tag at the upper left.
    item->objSelectedChecked = Badge(go, "objSelectedChecked", DressUpArt::CELL_CHECK,
                                     {64.0f, 64.0f}, {-36.0f, -36.0f}, TOP_RIGHT);
    item->objAdIcon = Badge(go, "objAdIcon", DressUpArt::CELL_LOCK, {72.0f, 72.0f}, {-40.0f, 40.0f},
                            {1.0f, 0.0f});
    item->objNewTag =
        Badge(go, "objNewTag", DressUpArt::CELL_NEW, {96.0f, 48.0f}, {56.0f, -30.0f}, TOP_LEFT);
    engine::RectTransform* timer = UiRect::Create(
        "TimerBadge", go, UiPlace::At({0.0f, 32.0f}, {150.0f, 50.0f}).Anchor({0.5f, 0.0f}));
    UiImage::Add(timer, DressUpArt::CELL_TIMER, false);
    // The item holds the text and not the badge around it. To show the timer, the text's parent
    // has to be switched on, as the badge starts hidden.
    item->textLoanTimer = engine::Ref<engine::Text>(
        UiLabel::On(UiRect::Create("textLoanTimer", timer->gameObject(), UiPlace::Fill()), "00:00",
                    {.fontSize = 32, .bold = true, .color = UiPalette::WHITE}));
    timer->gameObject()->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    // The click goes through a Ref to this cell's ItemButton, which knows the item it shows at
    // that moment, so the listener stays right when the cell is reused.
    engine::Ref<ItemButton> itemRef(item);
    button->onClick.AddListener([itemRef] {
        if (itemRef) itemRef->OnClick();
    });
    return go;
}
