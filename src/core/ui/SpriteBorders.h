// SpriteBorders: the frame borders of the game's UI pictures (rounded panels,
// buttons, the popup frame and list cells), so that a frame stretched to any
// size keeps its corners and outline at their drawn size.
#pragma once

#include <optional>
#include <string_view>

#include "ui/RectOffset.h"

namespace engine {
class Image;
}

class SpriteBorders {
public:
    // The border of a picture, in its natural units; none for a picture that
    // stretches plainly.
    static std::optional<engine::RectOffset> Find(std::string_view sprite);
    // Puts the picture on the image, sliced when it has a border.
    static void Use(engine::Image& image, std::string_view sprite);
};
