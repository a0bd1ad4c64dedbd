#include "dolls/dressup/DressUpScreen.h"

#include <string>

#include "core/ui/UiBuild.h"
#include "core/ui/kit/UiItemGrid.h"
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

constexpr engine::Vec2 TOP{0.5f, 1.0f};
constexpr engine::Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr engine::Vec2 TOP_RIGHT{1.0f, 1.0f};
// The doll's rest: 1.05 times its canvas, its middle 645 below the top.
constexpr engine::Vec2 DOLL_POSITION{0.0f, -645.0f};
constexpr float DOLL_SCALE = 1.05f;
// On a makeup tab the face (230 above the doll's middle) fills the doll area.
constexpr float MAKEUP_SCALE = 2.6f;
constexpr engine::Vec2 MAKEUP_POSITION{0.0f, -560.0f - MAKEUP_SCALE * 230.0f};

engine::Ref<engine::GameObject> Badge(engine::GameObject* parent, const std::string& name,
                                      const std::string& sprite, engine::Vec2 size,
                                      engine::Vec2 pos, engine::Vec2 anchor) {
    engine::RectTransform* rt = UiBuild::Rect(name, parent, size, pos, anchor);
    UiBuild::Picture(rt, sprite)->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return engine::Ref<engine::GameObject>(rt->gameObject());
}

// A round side button with its picture and a small caption under it.
engine::Button* SideButton(engine::GameObject* parent, const std::string& name,
                           const std::string& sprite, const std::string& caption, engine::Vec2 pos,
                           std::function<void()> onClick) {
    engine::Button* button = UiBuild::Button(name, parent, sprite, {130.0f, 130.0f}, pos,
                                             std::move(onClick), {}, TOP_RIGHT);
    engine::RectTransform* label =
        UiBuild::Rect("Caption", button->gameObject(), {200.0f, 44.0f}, {0.0f, -88.0f});
    UiBuild::Label(label, caption, 30, UiBuild::TEXT_COLOR, true);
    return button;
}

template <class F>
std::function<void()> Call(DollSkinController& skin, F f) {
    engine::Ref<DollSkinController> ref(&skin);
    return [ref, f] {
        if (ref) f(*ref);
    };
}

}  // namespace

void DressUpScreen::BuildScene() {
    engine::RectTransform* canvas = engine::RectTransform::Create(CANVAS_NAME);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    Build(canvas->gameObject());
}

DollSkinController* DressUpScreen::Build(engine::GameObject* canvas) {
    engine::RectTransform* screenRt = UiBuild::Fill("DressUpScreen", canvas);
    engine::GameObject* screen = screenRt->gameObject();
    // Off while it is put together: the controller wakes with its parts set.
    screen->SetActive(false);
    auto* skin = screen->AddComponent<DollSkinController>();

    engine::RectTransform* bg = UiBuild::Fill("imageBackground", screen);
    skin->imageBackground = engine::Ref<engine::Image>(UiBuild::Picture(bg, "UI/bg_sky"));
    skin->imageBackground->raycastTarget = false;

    engine::RectTransform* holder =
        UiBuild::Rect("dollHolder", screen, {600.0f, 1000.0f}, DOLL_POSITION, TOP);
    holder->transform().SetLocalScale({DOLL_SCALE, DOLL_SCALE, 1.0f});
    engine::GameObject* dollRoot = DollPrefab::Build(holder->gameObject());
    skin->characterImage = engine::Ref<DollImage>(dollRoot->GetComponent<DollImage>());
    engine::RectTransform* cards = UiBuild::Fill("scratchCardContainer", holder->gameObject());
    skin->scratchCardContainer = engine::Ref<engine::GameObject>(cards->gameObject());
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
    if (auto* tabs = dynamic_cast<DressUpTabController*>(skin->decoreController.get())) {
        tabs->dollHolder = engine::Ref<engine::RectTransform>(holder);
        tabs->normalPosition = DOLL_POSITION;
        tabs->normalScale = DOLL_SCALE;
        tabs->makeupPosition = MAKEUP_POSITION;
        tabs->makeupScale = MAKEUP_SCALE;
    }
    BuildPopups(screen, *skin);
    EffectWearItem::Create(screen);
    screen->SetActive(true);
    return skin;
}

void DressUpScreen::BuildTopBar(engine::GameObject* screen, DollSkinController& skin) {
    engine::RectTransform* bar = UiBuild::Rect("TopBar", screen, {1080.0f, TOP_BAR_HEIGHT},
                                               {0.0f, -TOP_BAR_HEIGHT / 2}, TOP);
    UiBuild::Button("buttonHome", bar->gameObject(), "UI/home", {110.0f, 110.0f}, {85.0f, 0.0f},
                    Call(skin, [](DollSkinController& s) { s.OnBackToHomeTapped(); }), {},
                    {0.0f, 0.5f});
    engine::RectTransform* coins = UiBuild::Rect("CoinCounter", bar->gameObject(), {260.0f, 84.0f},
                                                 {310.0f, 0.0f}, {0.0f, 0.5f});
    UiBuild::Picture(coins, DressUpArt::COUNTER)->raycastTarget = false;
    UiBuild::Picture(UiBuild::Rect("Icon", coins->gameObject(), {70.0f, 70.0f}, {-95.0f, 0.0f}),
                     "UI/coin")
        ->raycastTarget = false;
    engine::RectTransform* coinText =
        UiBuild::Rect("textCoin", coins->gameObject(), {170.0f, 70.0f}, {30.0f, 0.0f});
    auto* label = coins->gameObject()->AddComponent<CoinLabel>();
    label->text =
        engine::Ref<engine::Text>(UiBuild::Label(coinText, "0", 40, UiBuild::TEXT_COLOR, true));
    UiBuild::Button("buttonSaveDoll", bar->gameObject(), DressUpArt::BUTTON_SAVE, {240.0f, 100.0f},
                    {-140.0f, 0.0f}, Call(skin, [](DollSkinController& s) { s.OnBackTapped(); }),
                    "Save", {1.0f, 0.5f});
}

void DressUpScreen::BuildSideButtons(engine::GameObject* screen, DollSkinController& skin) {
    const float x = -90.0f;
    float y = -240.0f;
    const float step = 170.0f;
    engine::Button* random =
        SideButton(screen, "buttonRandom", DressUpArt::BUTTON_RANDOM, "Random", {x, y},
                   Call(skin, [](DollSkinController& s) { s.OnRandomSkin(); }));
    engine::RectTransform* count =
        UiBuild::Rect("txtRandomFreeCount", random->gameObject(), {56.0f, 56.0f}, {48.0f, 48.0f});
    UiBuild::Picture(count, "UI/badge_count")->raycastTarget = false;
    skin.txtRandomFreeCount = engine::Ref<engine::Text>(
        UiBuild::Label(UiBuild::Fill("Text", count->gameObject()), "3", 32, UiBuild::WHITE, true));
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
                   if (s.objPopupHairSwatches) s.objPopupHairSwatches->SetActive(true);
               }));
    y -= step;
    skin.buttonPreview = engine::Ref<engine::Button>(
        SideButton(screen, "buttonPreview", DressUpArt::BUTTON_PREVIEW, "Preview", {x, y},
                   Call(skin, [](DollSkinController&) {})));
    // The left column: the other screens.
    float ly = -240.0f;
    for (auto [name, sprite, caption, action] :
         {std::tuple{"buttonWardrobe", "UI/wardrobe", "Wardrobe",
                     +[](DollSkinController& s) { s.OnWardrobeTapped(); }},
          std::tuple{"buttonQuest", "UI/tasks", "Quests",
                     +[](DollSkinController& s) { s.OnQuestTapped(); }},
          std::tuple{"buttonGallery", "UI/camera", "Gallery",
                     +[](DollSkinController& s) { s.OnGalleryTapped(); }}}) {
        engine::Button* b = UiBuild::Button(name, screen, sprite, {130.0f, 130.0f}, {90.0f, ly},
                                            Call(skin, action), {}, TOP_LEFT);
        UiBuild::Label(UiBuild::Rect("Caption", b->gameObject(), {200.0f, 44.0f}, {0.0f, -88.0f}),
                       caption, 30, UiBuild::TEXT_COLOR, true);
        ly -= step;
    }
}

void DressUpScreen::BuildMakeup(engine::GameObject* screen, DollSkinController& skin) {
    engine::RectTransform* holder =
        UiBuild::Rect("makeupToolHolder", screen, {200.0f, 320.0f}, {-250.0f, -760.0f}, TOP_RIGHT);
    engine::RectTransform* toolRt =
        UiBuild::Rect("makeupTool", holder->gameObject(), {150.0f, 300.0f}, {0.0f, 0.0f});
    engine::Image* picture = UiBuild::Picture(toolRt, DressUpArt::ToolSprite(0));
    picture->preserveAspect = true;
    auto* tool = toolRt->gameObject()->AddComponent<MakeupTool>();
    tool->imageTool = engine::Ref<engine::Image>(picture);
    for (int i = 0; i < MAKEUP_TOOL_COUNT; ++i)
        tool->toolSprites[static_cast<std::size_t>(i)] = DressUpArt::ToolSprite(i);
    skin.makeupTool = engine::Ref<MakeupTool>(tool);
    skin.makeupToolHolder = engine::Ref<engine::GameObject>(holder->gameObject());
    holder->gameObject()->SetActive(false);
}

void DressUpScreen::BuildTabBar(engine::GameObject* screen, DollSkinController& skin) {
    engine::RectTransform* bar = UiBuild::Rect("TabBar", screen, {1080.0f, TAB_BAR_HEIGHT},
                                               {0.0f, -TAB_BAR_TOP - TAB_BAR_HEIGHT / 2}, TOP);
    UiBuild::Picture(bar, DressUpArt::TAB_BAR);
    bar->gameObject()->AddComponent<engine::RectMask>();
    auto* scroll = bar->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::MovementType::Clamped;
    engine::RectTransform* content =
        engine::RectTransform::Create("decoreBarButtons", bar->gameObject());
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14.0f;
    row->padding.left = 20.0f;
    row->padding.right = 20.0f;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    auto* fit = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::FitMode::PreferredSize;
    scroll->content = engine::Ref<engine::RectTransform>(content);

    auto* tabs = screen->AddComponent<DressUpTabController>();
    skin.decoreController = engine::Ref<ScrollListItemBase>(tabs);
    engine::Ref<DressUpTabController> ref(tabs);
    for (int slot = 0; slot < DOLL_SLOT_COUNT; ++slot) {
        engine::RectTransform* tab =
            UiBuild::Rect(std::to_string(slot), content->gameObject(), {124.0f, 124.0f}, {});
        engine::Image* frame = UiBuild::Picture(tab, DressUpArt::TAB_FRAME);
        auto* button = tab->gameObject()->AddComponent<engine::Button>();
        button->pressedScale = 0.94f;
        button->onClick.AddListener([ref, slot] {
            if (ref && !ref->IsTabLocked(slot)) ref->OnDecoreTabClicked(slot);
        });
        Badge(tab->gameObject(), "Selected", DressUpArt::TAB_SELECTED, {124.0f, 124.0f}, {},
              {0.5f, 0.5f});
        Badge(tab->gameObject(), "Lock", DressUpArt::TAB_LOCK, {56.0f, 56.0f}, {40.0f, -40.0f},
              {0.5f, 0.5f});
        Badge(tab->gameObject(), "SelectedIcon", DressUpArt::TAB_SELECTED, {40.0f, 40.0f},
              {0.0f, 60.0f}, {0.5f, 0.5f});
        engine::RectTransform* icon = UiBuild::Rect("Icon", tab->gameObject(), {92.0f, 92.0f}, {});
        engine::Image* iconImage = UiBuild::Picture(icon, DressUpArt::TabIcon(slot));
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
    panel->SetSizeDelta({0.0f, 1920.0f - top});
    panel->SetAnchoredPosition({0.0f, 0.0f});
    UiBuild::Picture(panel, DressUpArt::GRID_PANEL);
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
    for (int i = 0; i < grid->poolSize(); ++i) {
        engine::GameObject* go = grid->cell(i);
        if (auto* item = go ? go->GetComponent<ItemButton>() : nullptr)
            page->itemButtons.push_back(engine::Ref<ItemButton>(item));
    }
    if (auto* tabs = dynamic_cast<ScrollListItemBase*>(skin.decoreController.get()))
        tabs->decorePage = pageRef;
}

engine::GameObject* DressUpScreen::BuildCell(engine::RectTransform* content, int i,
                                             engine::Ref<DollDecorePage> page) {
    engine::RectTransform* cell =
        UiBuild::Rect(std::to_string(i), content->gameObject(), {230.0f, 230.0f}, {});
    UiBuild::Picture(cell, i == 0 ? DressUpArt::CELL_NONE : DressUpArt::CELL_FRAME);
    auto* item = cell->gameObject()->AddComponent<ItemButton>();
    item->isNoneItem = i == 0;
    item->decorePage = page;
    engine::GameObject* go = cell->gameObject();
    item->objSelectedBG =
        Badge(go, "objSelectedBG", DressUpArt::CELL_SELECTED, {230.0f, 230.0f}, {}, {0.5f, 0.5f});
    engine::RectTransform* icon = UiBuild::Fill("image", go);
    icon->SetOffsetMin({22.0f, 22.0f});
    icon->SetOffsetMax({-22.0f, -22.0f});
    engine::Image* iconImage = UiBuild::Picture(icon, {});
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    if (i == 0) iconImage->sprite = DressUpArt::CELL_NONE_ICON;
    item->image = engine::Ref<engine::Image>(iconImage);
    item->objSelectedChecked = Badge(go, "objSelectedChecked", DressUpArt::CELL_CHECK,
                                     {64.0f, 64.0f}, {-36.0f, -36.0f}, TOP_RIGHT);
    item->objAdIcon = Badge(go, "objAdIcon", DressUpArt::CELL_LOCK, {72.0f, 72.0f}, {-40.0f, 40.0f},
                            {1.0f, 0.0f});
    item->objNewTag =
        Badge(go, "objNewTag", DressUpArt::CELL_NEW, {96.0f, 48.0f}, {56.0f, -30.0f}, TOP_LEFT);
    engine::RectTransform* timer =
        UiBuild::Rect("TimerBadge", go, {150.0f, 50.0f}, {0.0f, 32.0f}, {0.5f, 0.0f});
    UiBuild::Picture(timer, DressUpArt::CELL_TIMER)->raycastTarget = false;
    item->textLoanTimer = engine::Ref<engine::Text>(UiBuild::Label(
        UiBuild::Fill("textLoanTimer", timer->gameObject()), "00:00", 32, UiBuild::WHITE, true));
    timer->gameObject()->SetActive(false);
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    engine::Ref<ItemButton> itemRef(item);
    button->onClick.AddListener([itemRef] {
        if (itemRef) itemRef->OnClick();
    });
    return go;
}
