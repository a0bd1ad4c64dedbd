// PlaceholderScreen: the stand-in screen of a scene whose real screens come
// later (dress-up, model selection, room decor, and for now the home
// screen). It fills its scene's canvas with a title, a line saying what the
// scene will hold, and the buttons its scene needs to be walked through.
#pragma once

#include <functional>
#include <string>

#include "runtime/Math.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class PlaceholderScreen {
public:
    static constexpr engine::Vec2 BUTTON_SIZE{560.0f, 150.0f};

    // A canvas root named `canvasName` in the scene being built, holding a
    // screen named `screenName`; returns the screen, for its buttons.
    static engine::RectTransform* Build(const std::string& canvasName,
                                        const std::string& screenName, const std::string& title,
                                        const std::string& description);
    // A labelled button at pos (from the screen's centre, y up).
    static engine::Button* AddButton(engine::RectTransform* screen, const std::string& name,
                                     const std::string& label, engine::Vec2 pos,
                                     std::function<void()> onClick);
    // The "Home" button every other scene has: back to the home scene.
    static engine::Button* AddHomeButton(engine::RectTransform* screen);
};
