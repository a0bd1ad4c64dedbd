// UiChoice: the Yes/No pair of a question popup — two buttons side by side,
// the left and the right option mirrored about the centre.
//   UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE, {"ButtonNo", "No", "UI/button_secondary"},
//                 {"ButtonYes", "Yes", "UI/button_primary", onYes});
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "runtime/Math.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class UiChoice {
public:
    struct Option {
        Option(std::string name, std::string label, std::string sprite,
               std::function<void()> onClick = {})
            : name(std::move(name)),
              label(std::move(label)),
              sprite(std::move(sprite)),
              onClick(std::move(onClick)) {}
        std::string name;
        std::string label;
        std::string sprite;
        std::function<void()> onClick;  // may be empty: wired later by the screen
    };
    // The buttons' size, their distance from the centre line, and their
    // height: y from an anchor at anchorY of the parent (0 bottom, 0.5 middle).
    struct Layout {
        engine::Vec2 size;
        float x;
        float y;
        float anchorY;
    };
    // Along the middle of a popup's body, below its message.
    static constexpr Layout BELOW_MESSAGE{{330.0f, 140.0f}, 185.0f, -150.0f, 0.5f};
    // On the bottom edge of a popup's body.
    static constexpr Layout BOTTOM_EDGE{{360.0f, 132.0f}, 200.0f, 66.0f, 0.0f};

    // Returns the left and the right button.
    static std::pair<engine::Button*, engine::Button*> Add(engine::RectTransform* parent,
                                                           const Layout& layout, Option left,
                                                           Option right);
};
