// ColorPickerHair: the hair colour popup of the dress-up screen: a row of
// authored swatches, and a button that opens the RGB panel.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"

class ColorPickerHair : public engine::Component {
public:
    std::vector<engine::Color> listHairColors;

    // A swatch in the list tints the doll's hair for this visit and marks
    // the look as changed; any other index does nothing.
    void OnColorTapped(int index);
    void OnShowRGB();
};
