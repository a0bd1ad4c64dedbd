// UpdateIconDefaultHair: the icon of the "default hair" item cell, which
// depends on the current doll's body model. When it starts it shows the
// icon of `listIcons` at the doll's model index (its slot 1 entry).
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Image;
}

class UpdateIconDefaultHair : public engine::Component {
public:
    // Slot 1 of a doll's item-id array holds its body model.
    static constexpr int MODEL_SLOT = 1;

    std::vector<std::string> listIcons;  // sprite paths, one per model
    engine::Ref<engine::Image> icon;     // this object's image when unset

    void Start() override;
    // Shows the icon for the current doll; keeps the old one when the doll,
    // its model entry or the icon for it is missing.
    void Refresh();
};
