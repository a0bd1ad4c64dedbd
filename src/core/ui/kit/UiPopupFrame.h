// UiPopupFrame: the game's standard popup, built in code: a dim sheet over
// the screen, a pastel frame with a title ribbon and a close button, and an
// empty body for the screen's own parts. It opens by scaling in when
// activated; the close button hides it.
//   UiPopupFrame::Parts parts = UiPopupFrame::Build(canvas, "QuitPopup", "Quit game", {860, 760});
//   UiLabel::Fill(parts.body, "TextMessage", "Leaving already?", {});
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

class UiPopupFrame {
public:
    static constexpr engine::Vec2 DEFAULT_SIZE{920.0f, 1000.0f};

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
    static Parts Build(engine::GameObject* parent, const std::string& name,
                       const std::string& title, engine::Vec2 size = DEFAULT_SIZE);
};
