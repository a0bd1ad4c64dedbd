// UiSliderRow: a settings row — a label on the left and a slider filling the
// rest (volumes). The slider's track is "Slider" with a "Fill" and a "Handle".
//   engine::Slider* s = UiSliderRow::Build(list, "SliderMusic", "Music", UiPlace::At({0, 60}, {760,
//   120}),
//                                          0.0f, 1.0f, volume, [](float v) { ... });
#pragma once

#include <functional>
#include <string>

#include "core/ui/kit/UiPlace.h"

namespace engine {
class Slider;
}

class UiSliderRow {
public:
    // onChanged runs on each change made by a drag or SetValue, not for `value`.
    static engine::Slider* Build(engine::RectTransform* parent, const std::string& name,
                                 const std::string& label, const UiPlace& place, float min,
                                 float max, float value, std::function<void(float)> onChanged = {});
};
