// LayoutUtility: the sizes layout groups and size fitters read from an
// object: a LayoutElement's values, else a layout group's, a text's or an
// image's preferred size, else the object's current size.
#pragma once

#include "ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float GetPreferredSize(RectTransform& rt, RectAxis axis);
    static float GetMinSize(RectTransform& rt, RectAxis axis);
    // Active, and not taken out of layout by a LayoutElement.
    static bool TakesPartInLayout(const GameObject& go);
};

}  // namespace engine
