#include "core/ui/UiBuild.h"

#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

// Each builder is the kit's, placed by a position and a size from one anchor point.

engine::RectTransform* UiBuild::Rect(const std::string& name, engine::GameObject* parent,
                                     engine::Vec2 size, engine::Vec2 pos, engine::Vec2 anchor) {
    return UiRect::Create(name, parent, UiPlace::At(pos, size).Anchor(anchor));
}

engine::RectTransform* UiBuild::Fill(const std::string& name, engine::GameObject* parent) {
    return UiRect::Create(name, parent, UiPlace::Fill());
}

engine::Image* UiBuild::Picture(engine::RectTransform* rt, const std::string& sprite,
                                engine::Color color) {
    engine::Image* image = UiImage::Add(rt, sprite);
    image->color = color;
    return image;
}

engine::Text* UiBuild::Label(engine::RectTransform* rt, const std::string& text, int fontSize,
                             engine::Color color, bool bold) {
    engine::Text* label =
        UiLabel::On(rt, text, {.fontSize = fontSize, .bold = bold, .color = color});
    label->raycastTarget = false;
    return label;
}

engine::Button* UiBuild::Button(const std::string& name, engine::GameObject* parent,
                                const std::string& sprite, engine::Vec2 size, engine::Vec2 pos,
                                std::function<void()> onClick, const std::string& label,
                                engine::Vec2 anchor) {
    UiButton::Style style;
    style.sprite = sprite;
    style.fontSize = 44;
    style.pressedScale = 0.94f;
    return UiButton::Add(&engine::RectTransform::Of(*parent), name, label,
                         UiPlace::At(pos, size).Anchor(anchor), style, std::move(onClick));
}
