/*
 * Assembles UI objects from a rect and the components put on it. Rect and Fill create the object,
 * while Picture and Label add a component to a rect that already exists. Button chains them: rect,
 * image, button component, and then an optional label on a child object.
 */
#include "core/ui/UiBuild.h"

#include "core/ui/SpriteBorders.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

engine::RectTransform* UiBuild::Rect(const std::string& name, engine::GameObject* parent,
                                     engine::Vec2 size, engine::Vec2 pos, engine::Vec2 anchor) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // With both anchors at one point the size delta is the rect's whole size; with spread anchors
    // it would be relative to the parent's size.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::RectTransform* UiBuild::Fill(const std::string& name, engine::GameObject* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->Stretch();
    return rt;
}

engine::Image* UiBuild::Picture(engine::RectTransform* rt, const std::string& sprite,
                                engine::Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // An empty name leaves the new image's sprite, type and border at their defaults, so only the
    // colour is set.
    if (!sprite.empty()) SpriteBorders::Use(*image, sprite);
    image->color = color;
    return image;
}

engine::Text* UiBuild::Label(engine::RectTransform* rt, const std::string& text, int fontSize,
                             engine::Color color, bool bold) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->bold = bold;
    // Text takes no presses itself, so a label lying over a button does not keep the tap from it.
    label->raycastTarget = false;
    return label;
}

engine::Button* UiBuild::Button(const std::string& name, engine::GameObject* parent,
                                const std::string& sprite, engine::Vec2 size, engine::Vec2 pos,
                                std::function<void()> onClick, const std::string& label,
                                engine::Vec2 anchor) {
    engine::RectTransform* rt = Rect(name, parent, size, pos, anchor);
    Picture(rt, sprite);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->pressedScale = 0.94f;
    // An empty function is not added, because calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The label goes on a child that fills the button and so follows its size; an empty string
    // creates no child.
    if (!label.empty()) Label(Fill("Text", rt->gameObject()), label, 44, WHITE, true);
    return button;
}
