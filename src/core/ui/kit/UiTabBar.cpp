/*
 * Builds one button per tab and keeps the buttons, frame images and label texts in three vectors
 * that share an index. Select filters out repeats and bad indices, hands the change to
 * SelectWithoutNotify and then raises the signal; ShowSelection repaints the tabs from selected_.
 */
#include "core/ui/kit/UiTabBar.h"

#include "core/ui/SpriteBorders.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPalette.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

UiTabBar* UiTabBar::Build(engine::RectTransform* parent, const std::string& name,
                          const UiPlace& place, const std::vector<Tab>& tabs) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    auto* bar = root->gameObject()->AddComponent<UiTabBar>();
    int n = static_cast<int>(tabs.size());
    for (int i = 0; i < n; ++i) {
        // Equal shares of the bar by anchors, so a stretched bar works too.
        float from = static_cast<float>(i) / n, to = static_cast<float>(i + 1) / n;
        // Two neighbours each give up 6, which makes the 12 of SPACING; the bar's outer edges stay
        // flush.
        float inLeft = i == 0 ? 0.0f : SPACING / 2.0f, inRight = i == n - 1 ? 0.0f : SPACING / 2.0f;
        UiPlace cell =
            UiPlace::Fill().Anchors({from, 0.0f}, {to, 1.0f}).Inset(inLeft, 0.0f, inRight, 0.0f);
        engine::Button* button = UiButton::Add(root, tabs[i].name, tabs[i].label, cell,
                                               {.sprite = UNSELECTED_SPRITE, .fontSize = 40});
        if (!tabs[i].icon.empty()) {
            engine::RectTransform* icon =
                UiRect::Create("Icon", button->gameObject()->GetComponent<engine::RectTransform>(),
                               UiPlace::Fill().Inset(16, 16, 16, 16));
            UiImage::Add(icon, tabs[i].icon, false)->preserveAspect = true;
        }
        // The index is captured by value, so each button keeps its own after the loop moves on.
        button->onClick.Connect(bar, [bar, i] { bar->Select(i); });
        bar->buttons_.emplace_back(button);
        bar->frames_.emplace_back(button->gameObject()->GetComponent<engine::Image>());
        engine::GameObject* label = button->gameObject()->Find("Text");
        // A null is stored when there is no text, so that labels_ stays in step with buttons_.
        bar->labels_.emplace_back(label ? label->GetComponent<engine::Text>() : nullptr);
    }
    // selected_ is still -1 here, so every tab is painted unselected.
    bar->ShowSelection();
    return bar;
}

engine::Button* UiTabBar::tab(int i) const {
    if (i < 0 || i >= tabCount()) return nullptr;
    return buttons_[i].get();
}

void UiTabBar::Select(int i) {
    if (i < 0 || i >= tabCount() || i == selected_) return;
    // The state changes before the signal, so a listener reads the new tab from selected(), and
    // calling Select(i) again from it returns at once.
    SelectWithoutNotify(i);
    onTabSelected.Invoke(i);
}

void UiTabBar::SelectWithoutNotify(int i) {
    if (i < 0 || i >= tabCount()) return;
    selected_ = i;
    ShowSelection();
}

void UiTabBar::ShowSelection() {
    for (int i = 0; i < tabCount(); ++i) {
        bool on = i == selected_;
        if (engine::Image* frame = frames_[i].get())
            SpriteBorders::Use(*frame, on ? SELECTED_SPRITE : UNSELECTED_SPRITE);
        // White reads on the selected tab's colour, the text colour on the pale one.
        if (engine::Text* label = labels_[i].get())
            label->color = on ? UiPalette::TEXT_ON_BUTTON : UiPalette::TEXT;
    }
}
