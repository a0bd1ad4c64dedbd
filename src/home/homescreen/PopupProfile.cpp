/*
 * Builds the profile popup and keeps it in step with the stored user data. Build creates the
 * widgets and stores references to them in the component; OnEnable then writes the name, totals
 * and avatar into them, so each opening shows the current values. The name field starts read-only:
 * the edit button unlocks it, the end of editing stores the text and tells the home screen, and a
 * short delayed call locks it again. Changing the avatar is handed to the home controller, and
 * RefreshAvatar redraws both avatar images from the stored choices.
 */
#include "home/homescreen/PopupProfile.h"

#include "core/UserData.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/homescreen/HomeController.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Returns a reference, so the out-of-range case needs a string that outlives the call: the static
// empty one. With three entries, index 2 gives the last, while 3 and -1 give the empty string. The
// reference into the list is good for as long as the list is left unchanged.
const std::string& Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
}

// Adds a caption and a value at the same height and returns the value's text, which the caller
// keeps for OnEnable to fill. The "0" stands until then. The caption's object is named "Label"
// plus the name, so the two objects differ.
engine::Text* Stat(engine::RectTransform* body, const std::string& name, const std::string& label,
                   float y) {
    UiLabel::Add(body, "Label" + name, label,
                 UiPlace::At({-170.0f, y}, {420.0f, 70.0f}).Anchor({0.5f, 1.0f}),
                 {.fontSize = 40,
                  .color = UiPalette::TEXT_SOFT,
                  .alignment = engine::TextAnchor::MiddleLeft});
    return UiLabel::Add(
        body, name, "0", UiPlace::At({240.0f, y}, {260.0f, 70.0f}).Anchor({0.5f, 1.0f}),
        {.fontSize = 44, .bold = true, .alignment = engine::TextAnchor::MiddleRight});
}

}  // namespace

engine::GameObject* PopupProfile::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, HomeController::PROFILE_POPUP, "Profile", {920.0f, 1180.0f});
    auto* popup = parts.root->AddComponent<PopupProfile>();
    popup->avatarConfig =
        engine::Resources::Load<AvatarSpriteConfigScriptable>("Config/AvatarSpriteConfig");
    engine::RectTransform* body = parts.body;

    engine::RectTransform* frame = UiRect::Create(
        "Avatar", body, UiPlace::At({0.0f, -160.0f}, {220.0f, 220.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(frame, "Home/avatar_frame", false);
    engine::RectTransform* bg = UiRect::Create("AvatarBackground", frame,
                                               UiPlace::Fill().Inset(20.0f, 20.0f, 20.0f, 20.0f));
    // Both avatar images start without a sprite name; RefreshAvatar supplies it. The icon is a
    // child of the background, which is a child of the frame, so each inset counts from the one
    // around it.
    popup->imageAvatarBackground = UiImage::Add(bg, "", false);
    engine::RectTransform* icon =
        UiRect::Create("AvatarIcon", bg, UiPlace::Fill().Inset(10.0f, 10.0f, 10.0f, 10.0f));
    popup->imageAvatar = UiImage::Add(icon, "", false);
    UiButton::Add(body, "ButtonChangeAvatar", "Change",
                  UiPlace::At({250.0f, -230.0f}, {220.0f, 90.0f}).Anchor({0.5f, 1.0f}),
                  {.sprite = "UI/button_secondary", .fontSize = 34},
                  [popup] { popup->OnChangeAvatarTapped(); });

    engine::RectTransform* nameRt = UiRect::Create(
        "InputName", body, UiPlace::At({-50.0f, -340.0f}, {560.0f, 100.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(nameRt, "UI/panel");
    engine::Text* nameText =
        UiLabel::Fill(nameRt, "Text", "", {.fontSize = 44, .bold = true, .wrap = false});
    auto* field = nameRt->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = nameText;
    field->characterLimit = 16;
    // Read-only until OnEditTapped, so a tap on the name itself does not start an edit.
    field->readOnly = true;
    field->onEndEdit.Connect(popup, [popup](const std::string& text) { popup->OnEndEdit(text); });
    popup->inputName = field;
    UiButton::Add(body, "ButtonEditName", "",
                  UiPlace::At({290.0f, -340.0f}, {96.0f, 96.0f}).Anchor({0.5f, 1.0f}),
                  {.sprite = "Home/button_edit"}, [popup] { popup->OnEditTapped(); });

    // Rows are 80 apart and 70 high, which leaves 10 between them; another row would follow at
    // -710.
    popup->textTotalGames = Stat(body, "TextTotalGames", "Matches played", -470.0f);
    popup->textTotalWins = Stat(body, "TextTotalWins", "Matches won", -550.0f);
    popup->textHighestScore = Stat(body, "TextHighestScore", "Best score", -630.0f);
    return parts.root;
}

void PopupProfile::OnEnable() {
    // The text is set without notifying, so filling the field is not taken for the player's
    // typing.
    if (engine::InputField* field = inputName.get())
        field->SetTextWithoutNotify(UserData::username());
    if (engine::Text* t = textTotalGames.get()) t->text = std::to_string(UserData::totalGames());
    if (engine::Text* t = textTotalWins.get()) t->text = std::to_string(UserData::totalWins());
    if (engine::Text* t = textHighestScore.get())
        t->text = std::to_string(UserData::highestScore());
    RefreshAvatar();
    // Logging is optional: without the service controller or its event object the popup still
    // opens filled.
    if (GameServiceController* hub = GameServiceController::Instance()) {
        if (hub->firebaseEvent) hub->firebaseEvent->LogEvent("popup_profile_show");
    }
}

// Without the config both images keep what they show. A stored index outside its list gives that
// image an empty sprite name instead of reading past the end.
void PopupProfile::RefreshAvatar() {
    if (!avatarConfig) return;
    if (engine::Image* i = imageAvatar.get())
        i->sprite = Pick(avatarConfig->avatarIcons, UserData::selectedAvatar());
    if (engine::Image* i = imageAvatarBackground.get())
        i->sprite = Pick(avatarConfig->avatarBackgrounds, UserData::selectedAvatarBackground());
}

void PopupProfile::OnEditTapped() {
    engine::InputField* field = inputName.get();
    if (!field) return;
    // Unlocked before activation, so the field already accepts typing when it gets the focus.
    field->readOnly = false;
    field->ActivateInputField();
}

// Runs when editing ends, whatever the text. The home screen is refreshed and the field locked
// again even if the name was left empty.
void PopupProfile::OnEndEdit(const std::string& text) {
    // An empty name keeps the one before.
    if (!text.empty()) UserData::username(text);
    if (engine::InputField* field = inputName.get()) {
        // The stored name was not touched, so reading it back undoes the emptied field.
        if (text.empty()) field->SetTextWithoutNotify(UserData::username());
    }
    if (HomeController* home = HomeController::Instance()) home->RefreshAvatar();
    // The lock comes READ_ONLY_DELAY later, outside the field's own end-of-edit callback. The
    // field is looked up again then, since it may be gone by that time.
    Invoke(
        [this] {
            if (engine::InputField* field = inputName.get()) field->readOnly = true;
        },
        READ_ONLY_DELAY);
}

// The picker belongs to the home controller; with no controller the tap does nothing.
void PopupProfile::OnChangeAvatarTapped() {
    if (HomeController* home = HomeController::Instance()) home->OnShowPopupAvatar();
}
