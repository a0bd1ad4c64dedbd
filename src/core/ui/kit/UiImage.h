// UiImage: a picture on a rect, sliced when the picture has a frame border
// (panels, buttons, frames keep their corners at any size).
#pragma once

#include <string>

#include "runtime/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class UiImage {
public:
    // `raycast` false lets taps through (decoration, icons on buttons).
    static engine::Image* Add(engine::RectTransform* rt, const std::string& sprite,
                              bool raycast = true);
    // Tinted by `color`; an empty sprite draws a solid rectangle of it.
    static engine::Image* Tinted(engine::RectTransform* rt, const std::string& sprite,
                                 engine::Color color, bool raycast = true);
};
