/*
 * Runs the item panel at the bottom of the decor view: a row of tabs over one page that shows
 * either a grid of catalogue items or the list of saved dolls. Build creates the panel, the tabs
 * and a fixed pool of cells; choosing a tab then rebinds those cells to its category, while the
 * doll list is created the first time it is needed. Background editing, a flag on GameManagerData,
 * takes the doll tab away, so the default tab, the tab layout and the tab switch all consult it.
 * Taps and deletions in the doll list are passed on to the DecoreSceneController.
 */
#include "decor/view/PhotoDecoreController.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/ui/kit/UiBadge.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiItemGrid.h"
#include "core/ui/kit/UiTabBar.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "decor/view/DecoreItemButton.h"
#include "decor/view/DecoreSceneController.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/saved/DollCell.h"
#include "dolls/saved/TabScrollDoll.h"
#include "log/Debug.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

constexpr const char* TAB_ICONS[PhotoDecoreController::TAB_COUNT] = {
    "Decor/UI/tab_doll",        "Decor/UI/tab_background", "Decor/UI/tab_sticker",
    "Decor/UI/tab_bubble_chat", "Decor/UI/tab_furniture",  "Decor/UI/tab_decorate",
    "Decor/UI/tab_events"};
constexpr float TAB_GAP = 10.0f;
constexpr float ICON_INSET = 18.0f;

// With no GameManagerData instance this counts as normal use, not background editing.
bool InBackgroundEdit() {
    GameManagerData* m = GameManagerData::Instance();
    return m && m->isBackgroundEdit;
}

// Gives the part after the last slash: "Decor/UI/tab_doll" becomes "tab_doll". Without a slash,
// npos + 1 wraps to 0 and the whole text is returned.
std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// One pool of cells serves all categories, so it is asked for at the size of the fullest: counts
// of 12, 40 and 7 give 40. An empty catalogue gives 0.
int LargestCategory(const DecoreItemConfigScriptable& catalogue) {
    int most = 0;
    for (int c = 0; c < DecoreItemConfigScriptable::CATEGORY_COUNT; ++c)
        most = std::max(most, catalogue.Count(c));
    return most;
}

// One pooled catalogue cell: frame, icon, ad icon and "new" tag; bound to an
// item at every fill.
engine::GameObject* MakeCell(engine::RectTransform* content, int index) {
    engine::RectTransform* cell =
        engine::RectTransform::Create("Cell" + std::to_string(index), content->gameObject());
    UiImage::Add(cell, "UI/list_cell");
    // FillCategory looks this child up by the name "Icon" to set its picture, so the two must stay
    // in step.
    engine::RectTransform* icon = UiRect::Create(
        "Icon", cell, UiPlace::Fill().Inset(ICON_INSET, ICON_INSET, ICON_INSET, ICON_INSET));
    UiImage::Add(icon, "", false);
    auto* item = cell->gameObject()->AddComponent<DecoreItemButton>();
    engine::RectTransform* ad = UiRect::Create(
        "adIcon", cell, UiPlace::At({-38.0f, 38.0f}, {64.0f, 64.0f}).Anchor({1.0f, 0.0f}));
    UiImage::Add(ad, "UI/button_video_icon", false);
    engine::RectTransform* tag = UiRect::Create(
        "newTag", cell, UiPlace::At({44.0f, -26.0f}, {84.0f, 44.0f}).Anchor({0.0f, 1.0f}));
    UiImage::Add(tag, "UI/badge_new", false);
    item->adIcon = engine::Ref<engine::GameObject>(ad->gameObject());
    item->newTag = engine::Ref<engine::GameObject>(tag->gameObject());
    auto* button = cell->gameObject()->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    // The listener is tied to the cell's component and not to an item. FillCategory rewrites that
    // component's category and index, so this one listener serves whatever the cell shows at the
    // time.
    engine::Ref<DecoreItemButton> ref(item);
    button->onClick.AddListener([ref] {
        if (ref) ref->OnTapped();
    });
    return cell->gameObject();
}

}  // namespace

PhotoDecoreController* PhotoDecoreController::Build(engine::GameObject* parent,
                                                    DecoreSceneController* view,
                                                    const DecoreItemConfigScriptable& catalogue) {
    // Tied to the bottom edge with its pivot there: as wide as the parent and PANEL_HEIGHT high,
    // growing upward.
    engine::RectTransform* panel = UiRect::Create("itemPanel", parent,
                                                  UiPlace::At({0.0f, 0.0f}, {0.0f, PANEL_HEIGHT})
                                                      .Anchors({0.0f, 0.0f}, {1.0f, 0.0f})
                                                      .Pivot({0.5f, 0.0f}));
    UiImage::Add(panel, "UI/panel")->color = {1.0f, 1.0f, 1.0f, 0.96f};
    auto* controller = panel->gameObject()->AddComponent<PhotoDecoreController>();
    controller->view = engine::Ref<DecoreSceneController>(view);

    std::vector<UiTabBar::Tab> tabs;
    for (int t = 0; t < TAB_COUNT; ++t) tabs.push_back({std::to_string(t), "", TAB_ICONS[t]});
    // Both anchors lie on the panel's top edge, so the negative bottom inset stretches the bar
    // downward. It runs from 10 to TAB_HEIGHT - 10 below the edge, which makes it TAB_HEIGHT - 20
    // high and leaves 10 before the page starts at TAB_HEIGHT.
    UiTabBar* bar = UiTabBar::Build(panel, "tabButtons",
                                    UiPlace::Fill()
                                        .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                        .Inset(TAB_GAP, -TAB_HEIGHT + TAB_GAP, TAB_GAP, TAB_GAP),
                                    tabs);
    controller->tabBar = engine::Ref<UiTabBar>(bar);
    engine::Ref<PhotoDecoreController> self(controller);
    bar->onTabSelected.Connect(controller, [self](int tab) {
        if (self) self->OnDecoreTabClicked(tab);
    });
    // One dot per tab, in tab order: UpdateDecoreTabClicked indexes tabDots by tab number after
    // checking only against TAB_COUNT.
    for (int t = 0; t < TAB_COUNT; ++t) {
        engine::Button* tab = bar->tab(t);
        auto* rt = tab->gameObject()->GetComponent<engine::RectTransform>();
        UiBadge* dot = UiBadge::Dot(rt, "dot");
        controller->tabDots.emplace_back(dot->gameObject());
        controller->decoreBarButtons.emplace_back(tab->gameObject()->GetComponent<engine::Image>());
    }

    engine::RectTransform* page =
        UiRect::Create("itemPage", panel,
                       UiPlace::Fill().Inset(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, TAB_HEIGHT));
    controller->page = engine::Ref<engine::RectTransform>(page);
    UiItemGrid* grid =
        UiItemGrid::Build(page, "itemGrid", UiPlace::Fill(), LargestCategory(catalogue), MakeCell);
    controller->itemGrid = engine::Ref<UiItemGrid>(grid);
    for (int i = 0; i < grid->poolSize(); ++i) {
        engine::GameObject* cell = grid->cell(i);
        // A missing cell still adds a null entry, so that index i here stays cell i of the grid.
        controller->itemCells.emplace_back(cell ? cell->GetComponent<DecoreItemButton>() : nullptr);
    }
    // The tab list's page: the grid it scrolls back to the start.
    auto* itemPage = page->gameObject()->AddComponent<DollDecorePage>();
    itemPage->itemGrid = engine::Ref<UiItemGrid>(grid);
    itemPage->scrollRect = engine::Ref<engine::ScrollRect>(grid->scrollRect());
    itemPage->scrollContent = engine::Ref<engine::RectTransform>(grid->content());
    controller->decorePage = engine::Ref<DollDecorePage>(itemPage);
    return controller;
}

void PhotoDecoreController::Awake() {
    UserData::hooks().refreshDecorNewMarks.Connect(this, [this] { RefreshNotices(); });
}

// The marks are read again each time the panel is enabled, which also brings the doll tab in line
// with the current editing mode.
void PhotoDecoreController::OnEnable() {
    RefreshNotices();
}

// Tab 1 holds the backgrounds and is the start when the doll tab is not available.
int PhotoDecoreController::GetDefaultIndex() const {
    return InBackgroundEdit() ? 1 : DOLL_TAB;
}

// A refused index returns before anything changes, so the current tab, its page and
// lastDecoreIndex stay as they were.
void PhotoDecoreController::UpdateDecoreTabClicked(int index) {
    if (index < 0 || index >= TAB_COUNT) return;
    if (index == DOLL_TAB && InBackgroundEdit()) return;  // backgrounds never hold dolls
    // Only the bar's highlight moves; a notifying select would raise onTabSelected from within the
    // handling of a tab change.
    if (tabBar) tabBar->SelectWithoutNotify(index);
    if (index != DOLL_TAB) {
        // The tab's own dot: its category's new items are seen now.
        int category = CategoryOfTab(index);
        if (UserData::IsImageDecoreHasNewItem(category))
            UserData::SetImageDecoreHasNewItem(category, false);
        if (auto& dot = tabDots[static_cast<std::size_t>(index)]) dot->SetActive(false);
    }
    lastDecoreIndex = index;
    FillPage(index);
}

void PhotoDecoreController::RefreshCurrentPage() {
    // A negative index means no tab has been opened yet, so there is nothing to fill again.
    if (lastDecoreIndex >= 0) FillPage(lastDecoreIndex);
}

void PhotoDecoreController::RefreshNotices() {
    bool edit = InBackgroundEdit();
    if (tabBar) {
        // The doll tab must be switched on or off before LayOutShownTabs, which counts the tabs
        // that are active. The doll tab's own dot is kept off by the loop below, as it has no
        // category of new items.
        if (engine::Button* dollTab = tabBar->tab(DOLL_TAB))
            dollTab->gameObject()->SetActive(!edit);
        LayOutShownTabs();
    }
    for (int t = 0; t < static_cast<int>(tabDots.size()); ++t) {
        if (!tabDots[static_cast<std::size_t>(t)]) continue;
        bool show = t != DOLL_TAB && UserData::IsImageDecoreHasNewItem(CategoryOfTab(t));
        tabDots[static_cast<std::size_t>(t)]->SetActive(show);
    }
}

// The tabs on show share the bar's width, so a hidden doll tab leaves no gap.
void PhotoDecoreController::LayOutShownTabs() {
    std::vector<engine::Button*> shown;
    for (int t = 0; t < tabBar->tabCount(); ++t) {
        engine::Button* tab = tabBar->tab(t);
        // Reads the tab's own flag and not its parents', so the layout also comes out right while
        // the panel is hidden.
        if (tab && tab->gameObject()->activeSelf()) shown.push_back(tab);
    }
    const int n = static_cast<int>(shown.size());
    for (int i = 0; i < n; ++i) {
        // Each tab takes an equal share: with 7 shown the second spans 1/7 to 2/7, with 6 shown
        // 1/6 to 2/6. Neighbours each give up half of SPACING, making one full gap between them,
        // and the outer edges stay flush. With no tabs shown the loop does not run, so n is never
        // 0 here.
        float from = static_cast<float>(i) / n, to = static_cast<float>(i + 1) / n;
        float inLeft = i == 0 ? 0.0f : UiTabBar::SPACING / 2.0f;
        float inRight = i == n - 1 ? 0.0f : UiTabBar::SPACING / 2.0f;
        UiRect::Apply(
            engine::RectTransform::Of(*shown[static_cast<std::size_t>(i)]->gameObject()),
            UiPlace::Fill().Anchors({from, 0.0f}, {to, 1.0f}).Inset(inLeft, 0.0f, inRight, 0.0f));
    }
}

// The grid and the doll list share the page, so one is switched off as the other comes on. The
// doll list may still be null at this point; ShowDollList then creates it.
void PhotoDecoreController::FillPage(int tab) {
    bool dolls = tab == DOLL_TAB;
    if (itemGrid) itemGrid->gameObject()->SetActive(!dolls);
    if (dollList) dollList->gameObject()->SetActive(dolls);
    if (dolls) {
        ShowDollList();
    } else {
        FillCategory(CategoryOfTab(tab));
    }
}

void PhotoDecoreController::ShowDollList() {
    if (!view || !page) return;
    // Created once and kept, so the two callbacks are connected a single time however often the
    // tab is opened.
    if (!dollList) {
        TabScrollDoll* list =
            TabScrollDoll::Build(page.get(), TabScrollDoll::NAME, UiPlace::Fill());
        dollList = engine::Ref<TabScrollDoll>(list);
        engine::Ref<DecoreSceneController> owner = view;
        // A tapped doll is placed in the picture; a delete asks the view's own prompt.
        list->onPlaceDoll.Connect(view.get(), [owner](const DollDecoreData& doll, DollImage*) {
            if (owner) owner->OnCharacterTapped(doll);
        });
        // Looks the doll up by id at the moment of asking. It returns true once the view's prompt
        // is shown, and false when the manager, the doll, the view or the prompt is missing.
        list->deletePrompt.Set(view.get(), [owner](int id) {
            GameManagerData* manager = GameManagerData::Instance();
            const DollDecoreData* doll = manager ? manager->GetCharacterDataWithId(id) : nullptr;
            if (!owner || !doll || !owner->popupDeleteCharacter) return false;
            owner->ShowPopupDeleteCharacter(*doll);
            return true;
        });
    }
    dollList->gameObject()->SetActive(true);
    // Reloaded on every showing, so the list follows the saved dolls. The rename buttons are
    // hidden after this, because the loop works on the cells the load leaves in listCharacters.
    dollList->LoadListCharacters();
    // Naming belongs to the saved-doll popup; the view has no naming prompt.
    for (auto& cell : dollList->listCharacters) {
        if (cell && cell->objButtonRename) cell->objButtonRename->SetActive(false);
    }
}

void PhotoDecoreController::FillCategory(int decoreId) {
    if (!itemGrid) return;
    const DecoreItemConfigScriptable* catalogue =
        view && view->imageDecoreConfig ? view->imageDecoreConfig.get() : nullptr;
    // Without a catalogue the count is 0, so the fill callback, which dereferences it, has no item
    // to run for.
    const int count = catalogue ? catalogue->Count(decoreId) : 0;
    itemGrid->Fill(count, [&](int i, engine::GameObject& cell) {
        const std::string& sprite = catalogue->Category(decoreId)[static_cast<std::size_t>(i)];
        if (engine::GameObject* icon = cell.Find("Icon")) {
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->sprite = sprite;
                // Backgrounds fill their cell; items keep their shape.
                image->preserveAspect = decoreId != DecoreItemConfigScriptable::BACKGROUND;
                // Cells are reused between categories, so the tint goes back to white first;
                // otherwise the colour given to background 0 would stay on the sticker or
                // furniture shown there next. Background 0 then takes the edited record's
                // background colour, previewing it in the list.
                image->color = {1.0f, 1.0f, 1.0f, 1.0f};
                if (decoreId == DecoreItemConfigScriptable::BACKGROUND && i == 0 && view) {
                    const DecoreColor& c = view->EditedRecord().bgColor;
                    image->color = {c.r, c.g, c.b, c.a};
                }
            }
        }
        auto* item = cell.GetComponent<DecoreItemButton>();
        if (!item) return;
        // The cell's category, index, name and unlock condition are all replaced before Refresh,
        // so that it works from the new item and not the one shown before. Without a view or its
        // itemCells the condition is NONE.
        item->decoreId = decoreId;
        item->decoreItemIndex = i;
        item->pictureName = NameOf(sprite);
        item->unlockCondition = view && view->itemCells ? view->itemCells->Condition(decoreId, i)
                                                        : ItemConditionType::NONE;
        item->Refresh();
    });
    if (count > itemGrid->poolSize())
        engine::Debug::LogWarning("Decor: category " + std::to_string(decoreId) + " has " +
                                  std::to_string(count) + " items; the list shows the first " +
                                  std::to_string(itemGrid->poolSize()));
    // Every fill ends at the start of the list. That includes RefreshCurrentPage, which therefore
    // loses the player's scroll position on an item tab.
    SnapToFirst();
}
