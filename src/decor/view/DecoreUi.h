// DecoreUi: the decor screens' shorthands over the UI kit — rects, pictures,
// labels that shrink to fit, sprite and captioned icon buttons, a toast
// notice and a Yes/No question.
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

class DecoreUi {
public:
    static constexpr engine::Color TEXT_COLOR{0.42f, 0.27f, 0.31f, 1.0f};

    static engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name,
                                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
    static engine::Image* AddImage(engine::RectTransform* rt, const std::string& sprite);
    static engine::Text* Label(engine::GameObject* parent, const std::string& name,
                               const std::string& text, int fontSize, engine::Vec2 anchor,
                               engine::Vec2 pos, engine::Vec2 size);
    // A sprite button; with a label when text is not empty.
    static engine::Button* SpriteButton(engine::GameObject* parent, const std::string& name,
                                        const std::string& sprite, const std::string& text,
                                        engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                                        std::function<void()> onClick);
    // A round icon button with a small caption under it.
    static engine::Button* IconButton(engine::GameObject* parent, const std::string& name,
                                      const std::string& icon, const std::string& caption,
                                      engine::Vec2 anchor, engine::Vec2 pos,
                                      std::function<void()> onClick);

    // A question in the kit's popup frame (title ribbon, message, the No/Yes
    // pair, "ButtonClose"), built inactive. No hides it, Yes runs what the
    // caller adds; the close button leaves without an answer.
    struct Prompt {
        engine::GameObject* root = nullptr;
        engine::Text* message = nullptr;
        engine::Button* yes = nullptr;    // "ButtonYes"
        engine::Button* no = nullptr;     // "ButtonNo"
        engine::Button* close = nullptr;  // "ButtonClose"
    };
    static Prompt BuildPrompt(engine::GameObject* parent, const std::string& name,
                              const std::string& title, const std::string& message,
                              const std::string& yesText = "Yes", const std::string& noText = "No");
    // A notice strip that shows for a moment, built inactive.
    static engine::GameObject* BuildNotice(engine::GameObject* parent, const std::string& name,
                                           const std::string& text, engine::Color tint);
    // Shows a notice and hides it again after seconds (owned by the notice).
    static void Flash(engine::GameObject* notice, float seconds = 1.5f);
};
