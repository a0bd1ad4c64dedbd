// PopupLayout: the game's standard popup (the UI kit's popup frame) and the
// label and button helpers its screens use inside it. Placeholder and
// confirmation popups use it, and so can any screen whose popup looks the
// same.
#pragma once

#include <string>

#include "core/ui/kit/UiPalette.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "runtime/Math.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class PopupLayout {
public:
    static constexpr engine::Vec2 DEFAULT_SIZE = UiPopupFrame::DEFAULT_SIZE;
    static constexpr float DIM_ALPHA = UiPalette::DIM_ALPHA;
    static constexpr engine::Color TEXT_COLOR = UiPalette::TEXT;

    using Parts = UiPopupFrame::Parts;

    // Built under parent, switched off so that activating it opens it.
    static Parts Build(engine::GameObject* parent, const std::string& name,
                       const std::string& title, engine::Vec2 size = DEFAULT_SIZE);

    // A label filling `parent`, centred, in the popup's text colour.
    static engine::Text* AddText(engine::RectTransform* parent, const std::string& name,
                                 const std::string& text, int fontSize);
    // A sprite button of the given size at pos (from parent's centre) with a label.
    static engine::Button* AddButton(engine::RectTransform* parent, const std::string& name,
                                     const std::string& sprite, const std::string& label,
                                     engine::Vec2 pos, engine::Vec2 size);
};
