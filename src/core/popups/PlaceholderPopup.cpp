#include "core/popups/PlaceholderPopup.h"

#include "core/popups/AnimationPopup.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/kit/UiButton.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

std::string PlaceholderPopup::MessageFor(const std::string& title) {
    return title + " \u2014 coming soon";
}

engine::GameObject* PlaceholderPopup::Build(engine::GameObject* parent, const std::string& name,
                                            const std::string& title) {
    PopupLayout::Parts parts = PopupLayout::Build(parent, name, title, {920.0f, 760.0f});
    auto* placeholder = parts.root->AddComponent<PlaceholderPopup>();
    placeholder->screenTitle = title;
    engine::Text* message = PopupLayout::AddText(parts.body, "TextMessage", MessageFor(title), 52);
    // Raises the text area's lower edge by 150 units, leaving room for the 132-unit-high OK button
    // at the bottom.
    message->rectTransform().SetOffsetMin({0.0f, 150.0f});
    placeholder->messageText = message;
    AnimationPopup* animator = parts.animator;
    // OK closes through the animator, so the popup's usual close sequence runs instead of a plain
    // switch-off.
    UiButton::Add(parts.body, "ButtonOk", "OK",
                  UiPlace::At({0.0f, 66.0f}, {360.0f, 132.0f}).Anchor({0.5f, 0.0f}))
        ->onClick.Connect(animator, [animator] { animator->OnHide(); });
    return parts.root;
}
