// UiObjectInfo: what the automation driver reports about one object. Fields
// an object does not have (no text, no image, not a control) are empty.
#pragma once

#include <optional>
#include <string>

#include "runtime/Math.h"
#include "ui/DisplayList.h"

namespace engine {

struct UiObjectInfo {
    std::string name;
    std::string path;  // names from the scene root, '/' between
    bool activeSelf = false;
    bool active = false;                // active in the hierarchy
    bool visible = false;               // active, on a drawn canvas, not faded or clipped away
    std::optional<std::string> text;    // Text, or an InputField's text
    std::optional<std::string> sprite;  // Image
    std::optional<CanvasRect> rect;     // canvas points (x, y from the top-left)
    std::optional<Color> color;         // Graphic
    std::optional<float> fillAmount;    // Image
    std::optional<bool> interactable;   // Selectable, canvas groups included
};

}  // namespace engine
