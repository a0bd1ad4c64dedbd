// DecoreUi: the few widgets the decor screens build — labels, sprite
// buttons, a toast notice and a Yes/No prompt — in the game's popup style.
// Kept small and local until the shared UI kit replaces them.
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

    // A Yes/No prompt over a dim sheet, built inactive. Its buttons are
    // "ButtonYes" and "ButtonNo"; No hides it, Yes runs onYes then hides.
    struct Prompt {
        engine::GameObject* root = nullptr;
        engine::Text* message = nullptr;
        engine::Button* yes = nullptr;
        engine::Button* no = nullptr;
    };
    static Prompt BuildPrompt(engine::GameObject* parent, const std::string& name,
                              const std::string& message, const std::string& yesText = "Yes",
                              const std::string& noText = "No");
    // A notice strip that shows for a moment, built inactive.
    static engine::GameObject* BuildNotice(engine::GameObject* parent, const std::string& name,
                                           const std::string& text, engine::Color tint);
    // Shows a notice and hides it again after seconds (owned by the notice).
    static void Flash(engine::GameObject* notice, float seconds = 1.5f);
};
