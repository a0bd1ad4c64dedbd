// ColorPickerPanel: three sliders (red, green, blue) with a live preview. In
// the dress-up scene it previews a hair colour and tints the doll's hair for
// the visit; elsewhere it edits the background colour of the picture being
// decorated, through hooks the decor scene fills.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class ColorPickerPanel : public engine::Component {
public:
    // What background mode asks of the decor scene: the selected picture's
    // colour, and applying a new one. Unset: black, and nothing happens.
    struct BackgroundHooks {
        std::function<engine::Color()> currentColor;
        std::function<void(engine::Color)> changeBackgroundColor;
    };
    static BackgroundHooks& backgroundHooks();

    bool isHairColor = true;
    float currentColor_r = 0, currentColor_g = 0, currentColor_b = 0, currentColor_a = 1;
    engine::Ref<engine::Slider> sliderR, sliderG, sliderB;
    engine::Ref<engine::Text> textValueR, textValueG, textValueB;
    engine::Ref<engine::Image> backHair, frontHair;
    engine::Ref<engine::Image> imgBackgroundPreview;

    // The text of a component: its whole part of value x 255.
    static int ComponentValue(float value);

    void Awake() override;
    void OnEnable() override;
    void RefreshHair();
    void RefreshValueRGB();
    void RefreshSelectedColor();
    void OnYesTapped();
    void OnSliderR(float value);
    void OnSliderG(float value);
    void OnSliderB(float value);
    engine::Color currentColor() const {
        return {currentColor_r, currentColor_g, currentColor_b, currentColor_a};
    }
};
