// UiButton: a sprite button that shrinks a little while pressed, with an
// optional bold white label filling it ("Text").
//   UiButton::Add(body, "ButtonOk", "OK", UiPlace::At({0, 66}, {360, 132}).Anchor({0.5f, 0}), {},
//   [] { ... });
#pragma once

#include <functional>
#include <string>

#include "core/ui/kit/UiPlace.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

struct UiButtonStyle {
    std::string sprite = "UI/button_primary";
    int fontSize = 48;
    float pressedScale = 0.95f;
};

class UiButton {
public:
    using Style = UiButtonStyle;

    // An empty label makes an icon button (the sprite alone).
    static engine::Button* Add(engine::RectTransform* parent, const std::string& name,
                               const std::string& label, const UiPlace& place,
                               const Style& style = {}, std::function<void()> onClick = {});
    // The look of the dense screens' buttons (dress-up, tasks): a smaller
    // label, pressed a little deeper.
    static Style Compact(const std::string& sprite);
};
