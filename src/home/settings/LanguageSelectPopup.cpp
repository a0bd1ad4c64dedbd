/*
 * Shows the languages as a column of rows and stores the one tapped. Build makes a row per entry
 * of Languages() and keeps the row images in the same order, so one index serves the list, the
 * images and the tap handlers. That index is one higher than the stored value, because row 0 means
 * the automatic choice. Refresh turns the stored value back into a row and marks it, both when the
 * popup is enabled and after a tap.
 */
#include "home/settings/LanguageSelectPopup.h"

#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "home/settings/SettingsAnalytics.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

// The order is part of the stored data: inserting or moving an entry changes what an already saved
// index means. New languages belong at the end.
const std::vector<std::string>& LanguageSelectPopup::Languages() {
    static const std::vector<std::string> languages{"Automatic", "English",  "Deutsch",  "Espanol",
                                                    "Francais",  "Italiano", "Portugues"};
    return languages;
}

engine::GameObject* LanguageSelectPopup::Build(engine::GameObject* parent) {
    const auto& languages = Languages();
    const float rowHeight = 118.0f, gap = 14.0f;
    // The frame grows with the list: seven entries give 260 + 7 * 132 = 1184.
    const float height = 260.0f + static_cast<float>(languages.size()) * (rowHeight + gap);
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "LanguageSelectPopup", "Language", {860.0f, height});
    auto* popup = parts.root->AddComponent<LanguageSelectPopup>();
    popup->animator = parts.animator;
    // Centres the column on the body. Seven rows at a step of 132 start at 6 * 132 / 2 = 396, pass
    // 0 at the fourth and end at -396.
    const float top = (static_cast<float>(languages.size()) - 1.0f) * (rowHeight + gap) / 2.0f;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const float y = top - static_cast<float>(i) * (rowHeight + gap);
        engine::RectTransform* row =
            UiRect::Create(languages[i], parts.body, UiPlace::At({0.0f, y}, {680.0f, rowHeight}));
        engine::Image* image = UiImage::Add(row, popup->deselectImage);
        auto* button = row->gameObject()->AddComponent<engine::Button>();
        // A copy for each row, captured by value, so each handler keeps its own index.
        const int choice = static_cast<int>(i);
        engine::Ref<LanguageSelectPopup> self(popup);
        button->onClick.Connect(popup, [self, choice] {
            if (self) self->OnLanguageSelected(choice);
        });
        // Only the visible text of row 0 differs; its object is still named "Automatic", the name
        // the analytics event reports.
        UiLabel::Fill(row, "Text", i == 0 ? "Automatic (device)" : languages[i], {.fontSize = 44});
        popup->languageImages.emplace_back(image);
    }
    return parts.root;
}

void LanguageSelectPopup::Refresh() {
    // Stored -1 marks row 0 and stored 1 marks row 2, "Deutsch". A stored value beyond the list
    // marks no row.
    const int selected = UserData::selectedLanguageIndex() + 1;
    for (int i = 0; i < static_cast<int>(languageImages.size()); ++i) {
        if (languageImages[i])
            languageImages[i]->sprite = i == selected ? selectedImage : deselectImage;
    }
}

void LanguageSelectPopup::OnEnable() {
    Refresh();
    SettingsAnalytics::Log("popup_language_show");
}

void LanguageSelectPopup::OnLanguageSelected(int index) {
    const bool valid = index >= 0 && index < static_cast<int>(languageImages.size());
    // A choice the list does not have stores nothing: the stored index stays
    // one the list can show.
    if (valid) {
        // Stored before Refresh, which reads the value back to find the row to mark.
        UserData::selectedLanguageIndex(index - 1);
        Refresh();
        const engine::Image* image = languageImages[static_cast<std::size_t>(index)].get();
        SettingsAnalytics::Log(
            "popup_language_selected", "language",
            image ? image->gameObject()->name() : Languages()[static_cast<std::size_t>(index)]);
    }
    // Outside the check, so an invalid index closes the popup too.
    if (animator) animator->OnHide();
}
