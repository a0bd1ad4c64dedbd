// UiBuild: the UI kit's builders (UiRect, UiImage, UiLabel, UiButton) in the
// short form the dress-up and task screens' layouts use: a rect given by a
// size and a position from one anchor point, an image, a label, a button.
#pragma once

#include <functional>
#include <string>

#include "core/ui/kit/UiPalette.h"
#include "runtime/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UiBuild {
public:
    static constexpr engine::Color TEXT_COLOR = UiPalette::TEXT;
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    // A rect of `size` at `pos` from the anchor point (both anchors at `anchor`).
    static engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent,
                                       engine::Vec2 size, engine::Vec2 pos,
                                       engine::Vec2 anchor = {0.5f, 0.5f});
    // A rect filling its parent.
    static engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent);
    // An image on the rect (sliced when the picture has a border); an empty
    // sprite draws a solid rectangle of `color`.
    static engine::Image* Picture(engine::RectTransform* rt, const std::string& sprite,
                                  engine::Color color = WHITE);
    // A label filling the rect, centred.
    static engine::Text* Label(engine::RectTransform* rt, const std::string& text, int fontSize,
                               engine::Color color = TEXT_COLOR, bool bold = false);
    // A pressable picture with an optional label.
    static engine::Button* Button(const std::string& name, engine::GameObject* parent,
                                  const std::string& sprite, engine::Vec2 size, engine::Vec2 pos,
                                  std::function<void()> onClick, const std::string& label = {},
                                  engine::Vec2 anchor = {0.5f, 0.5f});
};
