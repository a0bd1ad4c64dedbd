/*
 * Shows the saved dolls as a scrolling grid that starts with the add cell. Each load destroys the
 * doll cells and builds new ones from the game manager's records, so cells and pictures handed out
 * earlier do not outlive it. A delete leaves through RequestDelete and comes back as
 * DeleteCharacter, which changes the records and reloads. LateUpdate hides the content of cells
 * far from the visible part while the cells keep their places in the grid.
 */
#include "dolls/saved/TabScrollDoll.h"

#include "core/GameManagerData.h"
#include "core/ui/kit/UiItemGrid.h"
#include "dolls/DollImage.h"
#include "dolls/saved/DollCell.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/GridLayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

// Reads as none once the instance is gone (a scene change, a new engine).
engine::Ref<TabScrollDoll> g_instance;

// Cells taller than the item grids' squares: a whole doll and her buttons.
UiItemGrid::Layout CellLayout() {
    UiItemGrid::Layout layout;
    layout.columns = TabScrollDoll::COLUMNS;
    layout.cellSize = TabScrollDoll::CELL_SIZE;
    layout.spacing = {20.0f, 20.0f};
    layout.paddingSides = 20.0f;
    layout.paddingTop = 16.0f;
    layout.paddingBottom = 40.0f;
    return layout;
}

}  // namespace

TabScrollDoll* TabScrollDoll::Build(engine::RectTransform* parent, const std::string& name,
                                    const UiPlace& place) {
    // The pool is the add cell; the doll cells follow it, made per load.
    UiItemGrid* grid = UiItemGrid::Build(
        parent, name, place, 1,
        [](engine::RectTransform* content, int) {
            return DollCell::Build(content, true)->gameObject();
        },
        CellLayout());
    grid->Fill(1, {});
    auto* list = grid->gameObject()->AddComponent<TabScrollDoll>();
    list->scroll = grid->scrollRect();
    list->cellHolder = grid->content();
    // The add cell gets its owner here because loads never touch it: it is kept in addCell and not
    // in listCharacters.
    if (engine::GameObject* cell = grid->cell(0)) {
        DollCell* add = cell->GetComponent<DollCell>();
        add->list = list;
        list->addCell = add;
    }
    return list;
}

engine::GameObject* TabScrollDoll::BuildPrefab(engine::GameObject* parent) {
    engine::RectTransform* holder = engine::RectTransform::Create("TabScrollDollHolder", parent);
    holder->Stretch();
    return Build(holder, NAME, UiPlace::Fill())->gameObject();
}

TabScrollDoll* TabScrollDoll::Instance() {
    return g_instance.get();
}

void TabScrollDoll::Awake() {
    g_instance = engine::Ref<TabScrollDoll>(this);
}

void TabScrollDoll::Start() {
    // A popup may have loaded the list already when it was shown; the flag saves building the
    // cells a second time.
    if (!loaded_) LoadListCharacters();
}

void TabScrollDoll::OnDestroy() {
    // Cleared only by its holder: if a second list has awakened since, destroying the first leaves
    // the second registered.
    if (g_instance.get() == this) g_instance = nullptr;
}

void TabScrollDoll::LoadListCharacters() {
    loaded_ = true;
    for (auto& cell : listCharacters) {
        // Destroyed at once, so the old cells are no longer children when the new ones are added
        // and LateUpdate counts rows. Code running inside a doll cell must not use that cell after
        // a reload.
        if (cell) engine::Engine::Get().DestroyImmediate(cell->gameObject());
    }
    listCharacters.clear();
    engine::RectTransform* holder = cellHolder.get();
    GameManagerData* manager = GameManagerData::Instance();
    if (!holder || !manager) return;
    const auto& dolls = manager->userData().listCharacters;
    // Walks the records backwards, so the last one comes first: records A, B, C give the add cell,
    // then C, B, A.
    for (auto it = dolls.rbegin(); it != dolls.rend(); ++it) {
        DollCell* cell = DollCell::Build(holder, false);
        cell->list = this;
        cell->SetData(*it);
        listCharacters.emplace_back(cell);
    }
}

DollImage* TabScrollDoll::GetSpriteCharacterWithId(int id) const {
    for (const auto& cell : listCharacters) {
        if (cell && cell->data.characterId == id) return cell->characterImage.get();
    }
    return nullptr;
}

// The first doll in the shown order, which is the last record in the saved list.
DollImage* TabScrollDoll::GetFirstCharacterImage() const {
    for (const auto& cell : listCharacters) {
        if (cell) return cell->characterImage.get();
    }
    return nullptr;
}

void TabScrollDoll::RequestDelete(int characterId) {
    // A prompt that returns true has taken the question over. With no prompt set, or when it
    // returns false, the listeners of onDeleteAsked are asked instead.
    if (deletePrompt && deletePrompt(characterId)) return;
    onDeleteAsked.Invoke(characterId);
}

void TabScrollDoll::DeleteCharacter(int characterId) {
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    if (DollDecoreData* doll = manager->GetCharacterDataWithId(characterId)) {
        manager->RemoveCharacter(*doll);
        manager->SaveData();
    }
    // Reloads even when no record had the id, so a cell left over from a doll already removed goes
    // too.
    LoadListCharacters();
}

void TabScrollDoll::LateUpdate() {
    engine::RectTransform* holder = cellHolder.get();
    engine::ScrollRect* view = scroll.get();
    if (!holder || !view) return;
    auto* layout = holder->gameObject()->GetComponent<engine::GridLayoutGroup>();
    const float rowHeight = CELL_SIZE.y + (layout ? layout->spacing.y : 0.0f);
    const float top = layout ? layout->padding.top : 0.0f;
    engine::RectTransform* viewport = view->viewport.get();
    const float height = viewport ? viewport->rect().height : 1920.0f;
    const float scrolled = holder->anchoredPosition().y;
    int index = 0;
    for (int i = 0; i < holder->gameObject()->childCount(); ++i) {
        auto* cell = holder->gameObject()->GetChild(i)->GetComponent<DollCell>();
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        // Integer division gives the row: indexes 0 to COLUMNS - 1 are row 0, the add cell among
        // them. Cells that are switched off take no index, as they take no place in the grid.
        const float cellTop = top + static_cast<float>(index / COLUMNS) * rowHeight;
        ++index;
        // Keeps one spare row above and below, so content is on before it scrolls into sight. With
        // rows of 400, a height of 1200 and a scroll of 1000, cells whose top lies from 200 to
        // 2600 stay on.
        const bool near =
            cellTop + rowHeight >= scrolled - rowHeight && cellTop <= scrolled + height + rowHeight;
        // Switches only on a change, and only the view: a cell switched off itself would lose its
        // index and shift the rows after it.
        if (engine::GameObject* content = cell->view.get();
            content && content->activeSelf() != near)
            content->SetActive(near);
    }
}
