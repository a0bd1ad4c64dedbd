/*
 * Checks a typed doll name and stores it, along one of two paths chosen by the active scene.
 * OnEnable reads the current doll and the taken names at each showing, so characterId has to be
 * set before the popup is switched on. From then on each edit goes through CheckStatusName, which
 * shows the error and switches Save on or off, and StartSaving repeats that check before it
 * writes. The home scene path changes a stored record and calls onRenamed; the other saves the
 * dressed doll, then runs pendingOpener or loads the home scene.
 */
#include "dolls/saved/DollNamePopup.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/dressup/DollSkinController.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

int DollNamePopup::NameLength(const std::string& name) {
    int n = 0;
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx, so only the others are
    // counted: "Zoé" takes 4 bytes and counts 3. A combining accent stored as its own code point
    // counts as one more.
    for (unsigned char c : name) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

engine::GameObject* DollNamePopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, NAME, "NAME YOUR DOLL", {900.0f, 760.0f});
    auto* popup = parts.root->AddComponent<DollNamePopup>();
    engine::RectTransform* field =
        UiRect::Create("inputName", parts.body, UiPlace::At({0.0f, 120.0f}, {760.0f, 120.0f}));
    UiImage::Add(field, "SavedDolls/name_field");
    engine::Text* text =
        UiLabel::Add(field, "Text", "", UiPlace::Fill().Inset(30.0f, 0.0f, 30.0f, 0.0f),
                     {.fontSize = 52, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
    engine::Text* hint = UiLabel::Add(field, "Placeholder", "Doll name",
                                      UiPlace::Fill().Inset(30.0f, 0.0f, 30.0f, 0.0f),
                                      {.fontSize = 52,
                                       .color = UiPalette::TEXT_SOFT,
                                       .alignment = engine::TextAnchor::MiddleLeft});
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->textComponent = text;
    input->placeholder = hint;
    popup->inputName = input;
    engine::Ref<DollNamePopup> self(popup);
    input->onValueChanged.Connect(popup, [self](const std::string& value) {
        if (self) self->CheckStatusName(value);
    });
    popup->txtStatus =
        UiLabel::Add(parts.body, "txtStatus", "", UiPlace::At({0.0f, 20.0f}, {760.0f, 60.0f}),
                     {.fontSize = 36, .color = {0.85f, 0.25f, 0.35f, 1.0f}});
    popup->btnSave = UiButton::Add(
        parts.body, "btnSave", "Save",
        UiPlace::At({0.0f, 110.0f}, {380.0f, 130.0f}).Anchor({0.5f, 0.0f}), {}, [self] {
            if (self) self->StartSaving();
        });
    return parts.root;
}

bool DollNamePopup::InHomeScene() const {
    return engine::Scenes().GetActiveScene().buildIndex() == GameScenes::HOME_SCENE;
}

// Returns a pointer into the live object, not a copy. The dress-up controller comes before the
// selected doll, the same preference StartSaving has, so the id left out of the taken names is
// that of the doll being saved.
DollDecoreData* DollNamePopup::DressedRecord() const {
    if (DollSkinController* skin = DollSkinController::Instance()) return &skin->data;
    GameManagerData* manager = GameManagerData::Instance();
    return manager ? &manager->selectedCharacter() : nullptr;
}

void DollNamePopup::OnEnable() {
    if (engine::Text* status = txtStatus.get()) status->text.clear();
    if (engine::Button* save = btnSave.get()) save->SetInteractable(true);
    GameManagerData* manager = GameManagerData::Instance();
    std::string name;
    if (InHomeScene()) {
        RefreshList();
        if (manager) {
            if (DollDecoreData* doll = manager->GetCharacterDataWithId(characterId)) last = *doll;
        }
        name = last.characterName;
    } else {
        // Each time: the doll being dressed may have been saved since.
        RefreshList();
        if (manager) name = manager->selectedCharacter().characterName;
    }
    // Setting the text this way does not raise onValueChanged, so the check is called by hand on
    // the next line. In the home scene the doll's own name is in the list, so the popup opens with
    // Save off until the name is changed.
    if (engine::InputField* input = inputName.get()) input->SetTextWithoutNotify(name);
    CheckStatusName(name);
}

void DollNamePopup::RefreshList() {
    listCharacterNames.clear();
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    // A saved doll being dressed again keeps her name: it is not another doll's.
    const DollDecoreData* dressed = InHomeScene() ? nullptr : DressedRecord();
    // -1 means that nobody is left out, as for a new doll without an id. The match is by id and
    // not by name, so a different doll with the same name still blocks it.
    const int ownId = dressed ? dressed->characterId : -1;
    for (const auto& doll : manager->userData().listCharacters) {
        if (ownId >= 0 && doll.characterId == ownId) continue;
        listCharacterNames.push_back(doll.characterName);
    }
}

// An exact comparison: "Anna" and "anna" are two names, and so are names that differ by a space.
bool DollNamePopup::IsNameHasExist(const std::string& name) const {
    return std::find(listCharacterNames.begin(), listCharacterNames.end(), name) !=
           listCharacterNames.end();
}

// Length is tested first, so a name both too long and taken shows the length message. 12
// characters pass and 13 do not; an empty name passes unless a saved doll has an empty name.
std::string DollNamePopup::CheckStatusName(const std::string& name) {
    std::string error;
    if (NameLength(name) > maxCharacterLength) {
        error = textFormatMaxCharacterLength;
    } else if (IsNameHasExist(name)) {
        error = textThisNameIsExist;
    }
    if (engine::Text* status = txtStatus.get()) status->text = error;
    if (engine::Button* save = btnSave.get()) save->SetInteractable(error.empty());
    return error;
}

void DollNamePopup::StartSaving() {
    const std::string name = inputName ? inputName->text() : "";
    // The button is off for a bad name; a call from elsewhere is checked too.
    if (!CheckStatusName(name).empty()) return;
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    if (InHomeScene()) {
        // The pointer leads to the stored record, so the name is changed in place and SaveData
        // follows.
        if (DollDecoreData* doll = manager->GetCharacterDataWithId(characterId)) {
            doll->characterName = name;
            last = *doll;
            manager->SaveData();
        }
        RefreshList();
        Hide();
        if (onRenamed) onRenamed();
        return;
    }
    int savedId = -1;
    if (DollSkinController* skin = DollSkinController::Instance()) {
        skin->SaveDecoreData(name);
        skin->hasChangeData = false;
        // Read only after SaveDecoreData, so that it is the id the record has once saved.
        savedId = skin->data.characterId;
    } else {
        DollDecoreData& doll = manager->selectedCharacter();
        // A negative id marks a doll that has none yet; one being edited keeps hers. The id has to
        // be settled before the name, which may be made from it: with a count of 4 the doll gets
        // id 5, and left unnamed she becomes "character5".
        if (doll.characterId < 0) doll.characterId = UserData::currentCharacterIdCount() + 1;
        doll.characterName = name.empty() ? "character" + std::to_string(doll.characterId) : name;
        manager->SaveNewCharacter(doll);
        savedId = doll.characterId;
    }
    RefreshList();
    Hide();
    if (pendingOpener) {
        // Moved out and cleared before the call, so the opener runs once and may set a new
        // pendingOpener or show this popup again. The explicit null is needed because a moved-from
        // std::function may still hold something.
        auto open = std::move(pendingOpener);
        pendingOpener = nullptr;
        open();
        return;
    }
    // Recorded before the load is asked for, so the home scene can find the doll just saved.
    UserData::selectedCharacterId(savedId);
    manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
}

// With an AnimationPopup on the object the closing is left to it; without one the popup goes off
// at once.
void DollNamePopup::Hide() {
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}
