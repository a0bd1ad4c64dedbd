/*
 * Assembles a button from a rect, a sprite image, the button component and, if there is text, a
 * label laid over the whole rect. The image keeps its default of taking taps, while the label lets
 * them through.
 */
#include "core/ui/kit/UiButton.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

engine::Button* UiButton::Add(engine::RectTransform* parent, const std::string& name,
                              const std::string& label, const UiPlace& place, const Style& style,
                              std::function<void()> onClick) {
    engine::RectTransform* rt = UiRect::Create(name, parent, place);
    UiImage::Add(rt, style.sprite);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->pressedScale = style.pressedScale;
    // An empty function is not registered, since calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!label.empty()) {
        UiLabel::Fill(
            rt, "Text", label,
            {.fontSize = style.fontSize, .bold = true, .color = UiPalette::TEXT_ON_BUTTON});
    }
    return button;
}

UiButton::Style UiButton::Compact(const std::string& sprite) {
    return {.sprite = sprite, .fontSize = 44, .pressedScale = 0.94f};
}
