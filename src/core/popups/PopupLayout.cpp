/*
 * Passes each call straight to the UI kit, so popups made here share the kit's frame, label and
 * button looks; callers supply just the texts, sizes, sprite and position.
 */
#include "core/popups/PopupLayout.h"

#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiLabel.h"

PopupLayout::Parts PopupLayout::Build(engine::GameObject* parent, const std::string& name,
                                      const std::string& title, engine::Vec2 size) {
    return UiPopupFrame::Build(parent, name, title, size);
}

engine::Text* PopupLayout::AddText(engine::RectTransform* parent, const std::string& name,
                                   const std::string& text, int fontSize) {
    // Only the font size is overridden; the other label options keep the kit's defaults.
    return UiLabel::Fill(parent, name, text, {.fontSize = fontSize});
}

engine::Button* PopupLayout::AddButton(engine::RectTransform* parent, const std::string& name,
                                       const std::string& sprite, const std::string& label,
                                       engine::Vec2 pos, engine::Vec2 size) {
    return UiButton::Add(parent, name, label, UiPlace::At(pos, size), {.sprite = sprite});
}
