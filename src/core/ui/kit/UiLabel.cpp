/*
 * Creates text components in one style, with Fill and Add both ending in On. Fill is Add with a
 * stretched place, and Add makes the rect that On then writes to.
 */
#include "core/ui/kit/UiLabel.h"

#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

engine::Text* UiLabel::Add(engine::RectTransform* parent, const std::string& name,
                           const std::string& text, const UiPlace& place, const Style& style) {
    return On(UiRect::Create(name, parent, place), text, style);
}

engine::Text* UiLabel::Fill(engine::RectTransform* parent, const std::string& name,
                            const std::string& text, const Style& style) {
    return Add(parent, name, text, UiPlace::Fill(), style);
}

engine::Text* UiLabel::On(engine::RectTransform* rt, const std::string& text, const Style& style) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = style.fontSize;
    label->bold = style.bold;
    label->alignment = style.alignment;
    label->color = style.color;
    label->wrap = style.wrap;
    // Set for each label, so text on a button never takes the tap meant for the button.
    label->raycastTarget = false;
    return label;
}
