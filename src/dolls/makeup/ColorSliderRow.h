// ColorSliderRow: one labelled RGB slider of a colour panel (a track with
// its fill and handle, and the value beside it), shared by the hair panel of
// the dress-up screen and the background panel of the decor view.
#pragma once

#include <string>

#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

class ColorSliderRow {
public:
    // "Row<channel>" under `parent`, `y` below its top; the value label goes
    // into `valueText`.
    static engine::Slider* Build(engine::GameObject* parent, const std::string& channel, float y,
                                 engine::Color tint, engine::Ref<engine::Text>& valueText);
};
