// UiBuild: small builders for screens made in code — a rect placed by its
// anchors, an image, a label and a sprite button — so that a screen's
// layout file reads as a list of its parts.
#pragma once

#include <functional>
#include <string>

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
    static constexpr engine::Color TEXT_COLOR{0.42f, 0.27f, 0.31f, 1.0f};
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
