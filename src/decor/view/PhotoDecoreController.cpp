#include "decor/view/PhotoDecoreController.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "decor/view/DecoreItemButton.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "dolls/saved/DollCell.h"
#include "dolls/saved/TabScrollDoll.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

constexpr const char* TAB_ICONS[PhotoDecoreController::TAB_COUNT] = {
    "Decor/UI/tab_doll",        "Decor/UI/tab_background", "Decor/UI/tab_sticker",
    "Decor/UI/tab_bubble_chat", "Decor/UI/tab_furniture",  "Decor/UI/tab_decorate",
    "Decor/UI/tab_events"};
constexpr float TAB_HEIGHT = 150.0f;
constexpr float CELL_GAP = 20.0f;
constexpr int ROWS = 2;

bool InBackgroundEdit() {
    GameManagerData* m = GameManagerData::Instance();
    return m && m->isBackgroundEdit;
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

PhotoDecoreController* PhotoDecoreController::Build(engine::GameObject* parent,
                                                    DecoreSceneController* view) {
    engine::RectTransform* panel = engine::RectTransform::Create("itemPanel", parent);
    panel->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    panel->SetPivot({0.5f, 0.0f});
    panel->SetSizeDelta({0.0f, PANEL_HEIGHT});
    panel->SetAnchoredPosition({0.0f, 0.0f});
    auto* back = DecoreUi::AddImage(panel, "UI/panel");
    back->color = {1.0f, 1.0f, 1.0f, 0.96f};
    auto* controller = panel->gameObject()->AddComponent<PhotoDecoreController>();
    controller->view = engine::Ref<DecoreSceneController>(view);

    engine::RectTransform* bar = engine::RectTransform::Create("tabButtons", panel->gameObject());
    bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetSizeDelta({0.0f, TAB_HEIGHT});
    const float step = 1080.0f / TAB_COUNT;
    engine::Ref<PhotoDecoreController> self(controller);
    for (int t = 0; t < TAB_COUNT; ++t) {
        engine::Button* tab = DecoreUi::SpriteButton(
            bar->gameObject(), std::to_string(t), "UI/tab_unselected", "", {0.0f, 0.5f},
            {step * (t + 0.5f), -6.0f}, {step - 10.0f, TAB_HEIGHT - 20.0f}, [self, t] {
                if (self) self->OnDecoreTabClicked(t);
            });
        engine::RectTransform* mark =
            DecoreUi::Rect(tab->gameObject(), "selected", {0.5f, 0.5f}, {0.0f, 0.0f},
                           {step - 10.0f, TAB_HEIGHT - 20.0f});
        DecoreUi::AddImage(mark, "UI/tab_selected")->raycastTarget = false;
        mark->gameObject()->SetActive(false);
        engine::RectTransform* icon =
            DecoreUi::Rect(tab->gameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f});
        auto* iconImage = DecoreUi::AddImage(icon, TAB_ICONS[t]);
        iconImage->preserveAspect = true;
        iconImage->raycastTarget = false;
        engine::RectTransform* dot = DecoreUi::Rect(tab->gameObject(), "dot", {1.0f, 1.0f},
                                                    {-18.0f, -18.0f}, {40.0f, 40.0f});
        DecoreUi::AddImage(dot, "UI/badge_dot")->raycastTarget = false;
        dot->gameObject()->SetActive(false);
        controller->tabButtons.emplace_back(tab);
        controller->tabMarks.emplace_back(mark->gameObject());
        controller->tabDots.emplace_back(dot->gameObject());
    }

    engine::RectTransform* viewport =
        engine::RectTransform::Create("itemGrid", panel->gameObject());
    viewport->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    viewport->SetOffsetMin({20.0f, 20.0f});
    viewport->SetOffsetMax({-20.0f, -TAB_HEIGHT});
    auto* hit = viewport->gameObject()->AddComponent<engine::Image>();
    hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("Content", viewport->gameObject());
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Ref<engine::RectTransform>(content);
    scroll->viewport = engine::Ref<engine::RectTransform>(viewport);
    scroll->vertical = false;
    controller->pageContent = engine::Ref<engine::RectTransform>(content);
    return controller;
}

void PhotoDecoreController::Awake() {
    UserData::hooks().refreshDecorNewMarks.Connect(this, [this] { RefreshNotices(); });
}

void PhotoDecoreController::OnEnable() {
    RefreshNotices();
}

int PhotoDecoreController::GetDefaultIndex() const {
    return InBackgroundEdit() ? 1 : DOLL_TAB;
}

void PhotoDecoreController::OnDecoreTabClicked(int tab) {
    if (tab < 0 || tab >= TAB_COUNT) return;
    if (tab == DOLL_TAB && InBackgroundEdit()) return;  // backgrounds never hold dolls
    currentTab_ = tab;
    for (int t = 0; t < TAB_COUNT; ++t) {
        if (tabMarks[static_cast<std::size_t>(t)])
            tabMarks[static_cast<std::size_t>(t)]->SetActive(t == tab);
    }
    if (tab != DOLL_TAB) {
        // The tab's own dot: its category's new items are seen now.
        int category = CategoryOfTab(tab);
        if (UserData::IsImageDecoreHasNewItem(category))
            UserData::SetImageDecoreHasNewItem(category, false);
        if (auto& dot = tabDots[static_cast<std::size_t>(tab)]) dot->SetActive(false);
    }
    FillPage(tab);
}

void PhotoDecoreController::RefreshCurrentPage() {
    if (currentTab_ >= 0) FillPage(currentTab_);
}

void PhotoDecoreController::RefreshNotices() {
    bool edit = InBackgroundEdit();
    for (int t = 0; t < TAB_COUNT && t < static_cast<int>(tabDots.size()); ++t) {
        if (tabButtons[static_cast<std::size_t>(t)] && t == DOLL_TAB) {
            tabButtons[static_cast<std::size_t>(t)]->gameObject()->SetActive(!edit);
        }
        if (!tabDots[static_cast<std::size_t>(t)]) continue;
        bool show = t != DOLL_TAB && UserData::IsImageDecoreHasNewItem(CategoryOfTab(t));
        tabDots[static_cast<std::size_t>(t)]->SetActive(show);
    }
}

void PhotoDecoreController::FillPage(int tab) {
    engine::RectTransform* content = pageContent.get();
    if (!content) return;
    for (int i = content->gameObject()->childCount() - 1; i >= 0; --i) {
        engine::Engine::Get().Destroy(content->gameObject()->GetChild(i));
    }
    if (dollList) dollList->gameObject()->SetActive(tab == DOLL_TAB);
    if (tab == DOLL_TAB) {
        ShowDollList();
    } else {
        AddCategoryCells(CategoryOfTab(tab));
    }
    int cells = 0;
    for (int i = 0; i < content->gameObject()->childCount(); ++i) {
        if (!content->gameObject()->GetChild(i)->IsDestroying()) ++cells;
    }
    int columns = (cells + ROWS - 1) / ROWS;
    content->SetSizeDelta({columns * (CELL_SIDE + CELL_GAP) + CELL_GAP, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
}

namespace {

engine::RectTransform* GridCell(engine::RectTransform* content, int index,
                                const std::string& name) {
    int column = index / ROWS, row = index % ROWS;
    engine::RectTransform* rt = engine::RectTransform::Create(name, content->gameObject());
    rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt->SetSizeDelta({PhotoDecoreController::CELL_SIDE, PhotoDecoreController::CELL_SIDE});
    rt->SetAnchoredPosition({CELL_GAP + column * (PhotoDecoreController::CELL_SIDE + CELL_GAP) +
                                 PhotoDecoreController::CELL_SIDE / 2,
                             -(CELL_GAP / 2 + row * (PhotoDecoreController::CELL_SIDE + CELL_GAP) +
                               PhotoDecoreController::CELL_SIDE / 2)});
    DecoreUi::AddImage(rt, "UI/list_cell");
    return rt;
}

}  // namespace

void PhotoDecoreController::ShowDollList() {
    if (!view || !pageContent) return;
    if (!dollList) {
        engine::Transform* up = pageContent->transform().parent();
        auto* viewport = up ? up->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!viewport) return;
        TabScrollDoll* list = TabScrollDoll::Build(viewport, TabScrollDoll::NAME, UiPlace::Fill());
        dollList = engine::Ref<TabScrollDoll>(list);
        engine::Ref<DecoreSceneController> owner = view;
        // A tapped doll is placed in the picture; a delete asks the view's own prompt.
        list->onPlaceDoll.Connect(view.get(), [owner](const DollDecoreData& doll, DollImage*) {
            if (owner) owner->OnCharacterTapped(doll);
        });
        list->deletePrompt.Set(view.get(), [owner](int id) {
            GameManagerData* manager = GameManagerData::Instance();
            const DollDecoreData* doll = manager ? manager->GetCharacterDataWithId(id) : nullptr;
            if (!owner || !doll || !owner->popupDeleteCharacter) return false;
            owner->ShowPopupDeleteCharacter(*doll);
            return true;
        });
    }
    dollList->gameObject()->SetActive(true);
    dollList->LoadListCharacters();
    // Naming belongs to the saved-doll popup; the view has no naming prompt.
    for (auto& cell : dollList->listCharacters) {
        if (cell && cell->objButtonRename) cell->objButtonRename->SetActive(false);
    }
}

void PhotoDecoreController::AddCategoryCells(int decoreId) {
    if (!view || !view->imageDecoreConfig) return;
    const auto& sprites = view->imageDecoreConfig->Category(decoreId);
    for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
        engine::RectTransform* cell = GridCell(pageContent.get(), i, "cell_" + std::to_string(i));
        engine::RectTransform* icon =
            DecoreUi::Rect(cell->gameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f},
                           {CELL_SIDE - 36.0f, CELL_SIDE - 36.0f});
        auto* image = DecoreUi::AddImage(icon, sprites[static_cast<std::size_t>(i)]);
        image->preserveAspect = decoreId != 0;
        image->raycastTarget = false;
        if (decoreId == 0 && i == 0 && view) {
            const DecoreColor& c = view->EditedRecord().bgColor;
            image->color = {c.r, c.g, c.b, c.a};
        }
        auto* item = cell->gameObject()->AddComponent<DecoreItemButton>();
        item->decoreId = decoreId;
        item->decoreItemIndex = i;
        item->pictureName = NameOf(sprites[static_cast<std::size_t>(i)]);
        item->unlockCondition =
            view->itemCells ? view->itemCells->Condition(decoreId, i) : ItemConditionType::NONE;
        engine::RectTransform* ad = DecoreUi::Rect(cell->gameObject(), "adIcon", {1.0f, 0.0f},
                                                   {-34.0f, 34.0f}, {60.0f, 60.0f});
        DecoreUi::AddImage(ad, "UI/button_video_icon")->raycastTarget = false;
        engine::RectTransform* tag = DecoreUi::Rect(cell->gameObject(), "newTag", {0.0f, 1.0f},
                                                    {40.0f, -24.0f}, {76.0f, 40.0f});
        DecoreUi::AddImage(tag, "UI/badge_new")->raycastTarget = false;
        item->adIcon = engine::Ref<engine::GameObject>(ad->gameObject());
        item->newTag = engine::Ref<engine::GameObject>(tag->gameObject());
        item->Refresh();
        auto* button = cell->gameObject()->AddComponent<engine::Button>();
        button->pressedScale = 0.95f;
        engine::Ref<DecoreItemButton> ref(item);
        button->onClick.AddListener([ref] {
            if (ref) ref->OnTapped();
        });
    }
}
