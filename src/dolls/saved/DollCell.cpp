/*
 * Builds one cell of the saved-doll list and turns taps on it into requests. Build makes the
 * objects and wires the buttons, the caller sets `list`, and SetData then copies a record in and
 * draws it. Placing, deleting and renaming go out through the owning list, while a dress-up goes
 * through GameManagerData, which is given the selected doll before it loads the scene. The add
 * cell shares the class but has only a frame, a plus and a caption.
 */
#include "dolls/saved/DollCell.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "dolls/DollImage.h"
#include "dolls/ServiceCalls.h"
#include "dolls/premium/PremiumDollView.h"
#include "dolls/saved/TabScrollDoll.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

DollCell* DollCell::Build(engine::RectTransform* parent, bool isAddButton) {
    engine::RectTransform* root = engine::RectTransform::Create(
        isAddButton ? "DollCellAdd" : "DollCell", parent->gameObject());
    auto* cell = root->gameObject()->AddComponent<DollCell>();
    cell->isAddButton = isAddButton;
    // The handlers below hold this reference and test it on each click, so one that runs after the
    // cell is destroyed does nothing.
    engine::Ref<DollCell> self(cell);
    UiImage::Add(root, isAddButton ? "SavedDolls/cell_add" : "SavedDolls/cell");
    // The button sits on the root, beside the frame and outside the view, so switching the view
    // off leaves the cell itself active.
    root->gameObject()->AddComponent<engine::Button>()->onClick.Connect(cell, [self] {
        if (self) self->OnClick();
    });
    // Everything but the frame, switched off while the cell is scrolled out of view.
    engine::RectTransform* view = UiRect::Create("View", root, UiPlace::Fill());
    cell->view = view->gameObject();
    if (isAddButton) {
        UiImage::Add(UiRect::Create("Plus", view, UiPlace::At({0.0f, 20.0f}, {140.0f, 140.0f})),
                     "SavedDolls/plus", false)
            ->preserveAspect = true;
        UiLabel::Add(view, "textName", "New doll",
                     UiPlace::At({0.0f, 50.0f}, {280.0f, 50.0f}).Anchor({0.5f, 0.0f}),
                     {.fontSize = 32, .bold = true});
        // The add cell ends here with characterImage, textName and objButtonRename unset, which is
        // why the other methods test them before use.
        return cell;
    }
    cell->characterImage = PremiumDollView::Add(
        view, "characterImage", UiPlace::At({0.0f, 20.0f}, {260.0f, 320.0f}), {200.0f, 320.0f});
    cell->textName = UiLabel::Add(view, "textName", "",
                                  UiPlace::At({0.0f, 40.0f}, {280.0f, 50.0f}).Anchor({0.5f, 0.0f}),
                                  {.fontSize = 30, .bold = true});
    engine::Button* rename =
        UiButton::Add(view, "objButtonRename", "",
                      UiPlace::At({40.0f, -40.0f}, {64.0f, 64.0f}).Anchor({0.0f, 1.0f}),
                      {.sprite = "UI/button_settings"}, [self] {
                          if (self) self->OnEdit();
                      });
    cell->objButtonRename = rename->gameObject();
    UiButton::Add(view, "ButtonDelete", "",
                  UiPlace::At({-40.0f, -40.0f}, {64.0f, 64.0f}).Anchor({1.0f, 1.0f}),
                  {.sprite = "UI/button_close"}, [self] {
                      if (self) self->OnDelete();
                  });
    UiButton::Add(view, "ButtonEditSkin", "",
                  UiPlace::At({-40.0f, 110.0f}, {64.0f, 64.0f}).Anchor({1.0f, 0.0f}),
                  {.sprite = "UI/palette"}, [self] {
                      if (self) self->OnEditSkin();
                  });
    return cell;
}

// Keeps a copy: a later change to the saved record does not show in the cell until SetData runs
// again, which the list does by rebuilding its cells.
void DollCell::SetData(const DollDecoreData& character) {
    data = character;
    gameObject()->SetName("DollCell" + std::to_string(data.characterId));
    if (engine::Text* name = textName.get()) name->text = data.characterName;
    // Renaming is for the home scene only.
    if (engine::GameObject* rename = objButtonRename.get())
        rename->SetActive(engine::Scenes().GetActiveScene().buildIndex() == GameScenes::HOME_SCENE);
    LoadImage();
}

// Draws from the copy in `data`, so it can be called again at any time after SetData. On the add
// cell it does nothing.
void DollCell::LoadImage() {
    if (DollImage* doll = characterImage.get())
        PremiumDollView::Draw(*doll, data.listSelectedItemId, data.characterTopicId);
}

void DollCell::OnClick() {
    if (isAddButton) {
        if (GameManagerData* manager = GameManagerData::Instance()) {
            // A default record replaces whatever doll was selected before, so the dress-up does
            // not start from an earlier look. It has to be set before the scene is loaded.
            manager->SetSelectedCharacter(DollDecoreData());
            manager->LoadSceneCharacterDecore();
        }
        if (TabScrollDoll* owner = list.get()) owner->onOpenDressUp.Invoke();
        ServiceCalls::Log("create_character");
        return;
    }
    if (TabScrollDoll* owner = list.get()) owner->onPlaceDoll.Invoke(data, characterImage.get());
    ServiceCalls::Log("character_spawned");
}

// Only passes the request on with the id; this method removes neither the record nor the cell.
void DollCell::OnDelete() {
    if (isAddButton) return;
    if (TabScrollDoll* owner = list.get()) owner->RequestDelete(data.characterId);
    ServiceCalls::Log("scrollcharacter_delete");
}

void DollCell::OnEditSkin() {
    GameManagerData* manager = GameManagerData::Instance();
    if (isAddButton || !manager) return;
    // The record itself, so the dress-up screen edits it in place.
    if (DollDecoreData* saved = manager->GetCharacterDataWithId(data.characterId)) {
        manager->SetSelectedCharacter(*saved);
    } else {
        // No saved record has this id any more, so the cell's own copy is selected instead.
        manager->SetSelectedCharacter(data);
    }
    manager->LoadSceneCharacterDecore();
    if (TabScrollDoll* owner = list.get()) owner->onOpenDressUp.Invoke();
}

// Hands over the id alone; whoever listens looks the record up, so the cell's copy is not what
// gets renamed.
void DollCell::OnEdit() {
    if (isAddButton) return;
    if (TabScrollDoll* owner = list.get()) owner->onRenameDoll.Invoke(data.characterId);
}
