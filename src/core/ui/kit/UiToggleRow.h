// UiToggleRow: a settings row — a label on the left and a switch on the
// right that shows its check mark while on (sound, music, vibration).
//   engine::Toggle* t = UiToggleRow::Build(list, "ToggleSound", "Sound", UiPlace::At({0, 200},
//   {760, 120}),
//                                          UserData::soundOn(), [](bool on) {
//                                          UserData::soundOn(on); });
#pragma once

#include <functional>
#include <string>

#include "core/ui/kit/UiPlace.h"

namespace engine {
class Toggle;
}

class UiToggleRow {
public:
    // The row is named `name`; its switch is "Toggle" with a "Check" mark.
    // onChanged runs on each change made by a tap or SetIsOn, not for `isOn`.
    static engine::Toggle* Build(engine::RectTransform* parent, const std::string& name,
                                 const std::string& label, const UiPlace& place, bool isOn,
                                 std::function<void(bool)> onChanged = {});
};
