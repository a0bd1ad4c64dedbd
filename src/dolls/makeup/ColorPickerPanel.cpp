/*
 * Edits one colour, held as fractions in the currentColor_ fields, and redraws the preview, the
 * numbers and the sliders from them. Awake picks hair or background mode from the active scene,
 * and OnEnable relies on that choice to load the starting colour from the doll or through the
 * hooks. Moving a slider changes only the panel; the doll or the background takes the colour in
 * OnYesTapped.
 */
#include "dolls/makeup/ColorPickerPanel.h"

#include <algorithm>
#include <cmath>

#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpLog.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

constexpr int CHARACTER_SCENE = 1;
constexpr int HOME_SCENE = 2;
constexpr int MODEL_SCENE = 3;

int ActiveScene() {
    return engine::Scenes().GetActiveScene().buildIndex();
}

// Gives null when the controller, the doll or the slot is missing, so callers must test the
// result.
engine::Image* DollLayer(int slot) {
    DollSkinController* skin = DollSkinController::Instance();
    DollImage* doll = skin ? skin->characterImage.get() : nullptr;
    if (!doll || slot < 0 || slot >= static_cast<int>(doll->listDecoreObjects.size()))
        return nullptr;
    return doll->listDecoreObjects[static_cast<std::size_t>(slot)].get();
}

// Copies the layer's sprite but not its colour. The preview is hidden when the layer is missing,
// disabled or has no sprite.
void SetPreview(engine::Image* preview, const engine::Image* layer) {
    if (!preview) return;
    bool shown = layer && !layer->sprite.empty() && layer->enabled();
    preview->sprite = layer ? layer->sprite : std::string();
    preview->gameObject()->SetActive(shown);
}

}  // namespace

// One set shared by all panels, created on the first call, so it can be filled before any panel
// exists.
ColorPickerPanel::BackgroundHooks& ColorPickerPanel::backgroundHooks() {
    static BackgroundHooks hooks;
    return hooks;
}

// Rounds down after clamping: 0.5 gives 127.5 and so 127, and 1.2 is held to 1 and gives 255.
int ColorPickerPanel::ComponentValue(float value) {
    return static_cast<int>(std::floor(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void ColorPickerPanel::Awake() {
    isHairColor = ActiveScene() == CHARACTER_SCENE;
    if (backHair) backHair->gameObject()->SetActive(isHairColor);
    if (frontHair) frontHair->gameObject()->SetActive(isHairColor);
    if (imgBackgroundPreview) imgBackgroundPreview->gameObject()->SetActive(!isHairColor);
    engine::Ref<ColorPickerPanel> self(this);
    // Lets the three sliders share one guarded listener; a slider that is not set is skipped.
    auto connect = [self](engine::Slider* slider, void (ColorPickerPanel::*handler)(float)) {
        if (!slider) return;
        slider->onValueChanged.AddListener([self, handler](float v) {
            if (self) (self.get()->*handler)(v);
        });
    };
    connect(sliderR.get(), &ColorPickerPanel::OnSliderR);
    connect(sliderG.get(), &ColorPickerPanel::OnSliderG);
    connect(sliderB.get(), &ColorPickerPanel::OnSliderB);
}

void ColorPickerPanel::OnEnable() {
    if (isHairColor) {
        RefreshHair();
        DressUpLog::Event("popup_show_rgb_hair");
    } else {
        auto& hooks = backgroundHooks();
        engine::Color c =
            hooks.currentColor ? hooks.currentColor() : engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        currentColor_r = c.r, currentColor_g = c.g, currentColor_b = c.b, currentColor_a = c.a;
        RefreshSelectedColor();
        DressUpLog::Event(ActiveScene() == MODEL_SCENE ? "popup_show_rgb_paint"
                                                       : "popup_show_rgb_background");
    }
    // Comes last because both branches above have only now loaded the colour it shows.
    RefreshValueRGB();
}

void ColorPickerPanel::RefreshHair() {
    engine::Image* hair = DollLayer(static_cast<int>(DollItemType::hair));
    SetPreview(backHair.get(), hair);
    // Despite its name, frontHair previews the doll's skin layer, which RefreshSelectedColor
    // leaves untinted.
    SetPreview(frontHair.get(), DollLayer(static_cast<int>(DollItemType::skin)));
    // The colour the hair wears in this visit (white until one is applied).
    engine::Color c = hair ? hair->color : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // The alpha is fixed at 1 here, whatever the hair layer has.
    currentColor_r = c.r, currentColor_g = c.g, currentColor_b = c.b, currentColor_a = 1.0f;
    RefreshSelectedColor();
}

void ColorPickerPanel::RefreshValueRGB() {
    struct Row {
        engine::Text* text;
        engine::Slider* slider;
        float value;
    };
    for (const Row& row : {Row{textValueR.get(), sliderR.get(), currentColor_r},
                           Row{textValueG.get(), sliderG.get(), currentColor_g},
                           Row{textValueB.get(), sliderB.get(), currentColor_b}}) {
        if (row.text) row.text->text = std::to_string(ComponentValue(row.value));
        // Setting the value silently matters: a notification would enter the OnSlider handlers,
        // which call this method again.
        if (row.slider) row.slider->SetValueWithoutNotify(row.value);
    }
}

void ColorPickerPanel::RefreshSelectedColor() {
    engine::Color c = currentColor();
    if (isHairColor) {
        // The body beside the hair keeps its own colour; only the hair is tinted.
        if (backHair) backHair->color = c;
    } else if (imgBackgroundPreview) {
        imgBackgroundPreview->color = c;
    }
}

// Hair mode tints the doll directly. Background mode applies and logs the colour only in
// HOME_SCENE; in other scenes the tap changes nothing here.
void ColorPickerPanel::OnYesTapped() {
    if (isHairColor) {
        DollSkinController* skin = DollSkinController::Instance();
        if (skin) skin->hasChangeData = true;
        // Shown on the doll for this visit; the saved look has no colour.
        if (engine::Image* hair = DollLayer(static_cast<int>(DollItemType::hair)))
            hair->color = currentColor();
        DressUpLog::Event("apply_rgb_color_hair");
        return;
    }
    if (ActiveScene() == HOME_SCENE) {
        if (auto& change = backgroundHooks().changeBackgroundColor) change(currentColor());
        DressUpLog::Event("apply_rgb_color_background");
    }
}

void ColorPickerPanel::OnSliderR(float value) {
    // The alpha returns to 1 on any slider move, so a background loaded at 0.5 becomes opaque with
    // the first change.
    currentColor_r = value, currentColor_a = 1.0f;
    RefreshSelectedColor();
    RefreshValueRGB();
}

void ColorPickerPanel::OnSliderG(float value) {
    currentColor_g = value, currentColor_a = 1.0f;
    RefreshSelectedColor();
    RefreshValueRGB();
}

void ColorPickerPanel::OnSliderB(float value) {
    currentColor_b = value, currentColor_a = 1.0f;
    RefreshSelectedColor();
    RefreshValueRGB();
}
