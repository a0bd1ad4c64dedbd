/*
 * Hosts the saved-doll list in a popup frame and answers the events its cells raise. A delete
 * waits for an answer: AskDelete keeps the id and shows the question, and OnDeleteYes passes the
 * id back to the list, which removes the doll and reloads. A rename opens the naming popup kept
 * under this one, whose onRenamed reloads the list. Opening the dress-up hides the popup.
 */
#include "dolls/saved/SavedDollsPopup.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/saved/DollNamePopup.h"
#include "dolls/saved/TabScrollDoll.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

engine::GameObject* SavedDollsPopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "MY DOLLS", {1000.0f, 1600.0f});
    auto* popup = parts.root->AddComponent<SavedDollsPopup>();
    engine::Ref<SavedDollsPopup> self(popup);
    TabScrollDoll* list = TabScrollDoll::Build(parts.body, TabScrollDoll::NAME,
                                               UiPlace::Fill().Inset(20.0f, 30.0f, 20.0f, 30.0f));
    list->onDeleteAsked.Connect(popup, [self](int id) {
        if (self) self->AskDelete(id);
    });
    list->onRenameDoll.Connect(popup, [self](int id) {
        if (self) self->OpenRename(id);
    });
    // Kept with the popups across scenes: it must not stay over the dress-up.
    list->onOpenDressUp.Connect(popup, [self] {
        if (self) self->Hide();
    });
    popup->tabScrollDoll = list;

    engine::RectTransform* question =
        UiRect::Create("objDeleteQuestion", parts.content, UiPlace::Fill());
    UiImage::Add(question, "UI/dim")->color.a = 0.8f;
    engine::RectTransform* box =
        UiRect::Create("Box", question, UiPlace::At({0.0f, 0.0f}, {760.0f, 460.0f}));
    UiImage::Add(box, "UI/panel");
    UiLabel::Add(box, "TextMessage", DELETE_QUESTION,
                 UiPlace::Fill().Inset(0.0f, 150.0f, 0.0f, 0.0f), {.fontSize = 52});
    UiChoice::Add(box, UiChoice::BOTTOM_EDGE,
                  {"ButtonNo", "No", "UI/button_secondary",
                   [self] {
                       if (self) self->OnDeleteNo();
                   }},
                  {"ButtonYes", "Yes", "UI/button_primary", [self] {
                       if (self) self->OnDeleteYes();
                   }});
    popup->objDeleteQuestion = question->gameObject();
    // Stays off until AskDelete shows it; both answers switch it off again.
    question->gameObject()->SetActive(false);

    engine::GameObject* name = DollNamePopup::Build(parts.root);
    auto* namer = name->GetComponent<DollNamePopup>();
    // The cells hold copies of the records, so a new name appears only once the list has been
    // rebuilt.
    namer->onRenamed = [self] {
        if (self && self->tabScrollDoll) self->tabScrollDoll->LoadListCharacters();
    };
    popup->namePopup = namer;
    return parts.root;
}

// Rebuilds the list at each showing, since dolls may have been saved or changed while the popup
// was off.
void SavedDollsPopup::OnEnable() {
    if (TabScrollDoll* list = tabScrollDoll.get()) list->LoadListCharacters();
}

void SavedDollsPopup::Hide() {
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}

void SavedDollsPopup::AskDelete(int characterId) {
    // One question is open at a time: asking again before an answer replaces the id.
    pendingDeleteId = characterId;
    if (engine::GameObject* q = objDeleteQuestion.get()) q->SetActive(true);
}

void SavedDollsPopup::OnDeleteYes() {
    // The id is taken out and cleared before the delete, so a second Yes finds -1 and deletes
    // nothing.
    const int id = pendingDeleteId;
    pendingDeleteId = -1;
    if (engine::GameObject* q = objDeleteQuestion.get()) q->SetActive(false);
    if (id >= 0 && tabScrollDoll) tabScrollDoll->DeleteCharacter(id);
}

void SavedDollsPopup::OnDeleteNo() {
    pendingDeleteId = -1;
    if (engine::GameObject* q = objDeleteQuestion.get()) q->SetActive(false);
}

void SavedDollsPopup::OpenRename(int characterId) {
    DollNamePopup* namer = namePopup.get();
    if (!namer) return;
    // Set before the popup is switched on, because its OnEnable looks the doll up by this id.
    namer->characterId = characterId;
    // OnEnable runs on the change from off to on. Switching off first makes it run even when the
    // popup was already open, so the field and the taken names fit the new doll.
    namer->gameObject()->SetActive(false);
    namer->gameObject()->SetActive(true);
}
