// PopupLayout: the game's standard popup, built in code: a dim sheet over the
// screen, a pastel frame with a title ribbon and a close button, and an empty
// body for the screen's own parts. Placeholder and confirmation popups use
// it, and so can any screen whose popup looks the same.
#pragma once

#include <string>

#include "runtime/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class AnimationPopup;

class PopupLayout {
public:
    static constexpr engine::Vec2 DEFAULT_SIZE{920.0f, 1000.0f};
    static constexpr float DIM_ALPHA = 0.6f;
    static constexpr engine::Color TEXT_COLOR{0.42f, 0.27f, 0.31f, 1.0f};

    struct Parts {
        engine::GameObject* root = nullptr;  // named `name`, built inactive
        AnimationPopup* animator = nullptr;  // scales in; the close button hides it
        engine::Image* background = nullptr;
        engine::RectTransform* content = nullptr;
        engine::RectTransform* body = nullptr;  // inside the frame, below the title
        engine::Text* title = nullptr;
        engine::Button* closeButton = nullptr;  // "ButtonClose"
    };

    // Built under parent, switched off so that activating it opens it.
    static Parts Build(engine::GameObject* parent, const std::string& name, const std::string& title,
                       engine::Vec2 size = DEFAULT_SIZE);

    // A label filling `parent`, centred, in the popup's text colour.
    static engine::Text* AddText(engine::RectTransform* parent, const std::string& name, const std::string& text,
                                 int fontSize);
    // A sprite button of the given size at pos (from parent's centre) with a label.
    static engine::Button* AddButton(engine::RectTransform* parent, const std::string& name,
                                     const std::string& sprite, const std::string& label, engine::Vec2 pos,
                                     engine::Vec2 size);
};
