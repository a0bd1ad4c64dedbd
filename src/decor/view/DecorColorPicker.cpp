/*
 * Builds the colour popup, with a preview, three sliders and an Apply button, and ties it to the
 * decor view in both directions. The view asks for it through the openColorPicker query, whose
 * answer stores the given colour and restarts the popup. The panel then reads that colour, and
 * reports the chosen one, through ColorPickerPanel's background hooks. The hooks belong to the
 * class and not to one panel, so the latest build replaces what an earlier one set.
 */
#include "decor/view/DecorColorPicker.h"

#include <memory>
#include <string>

#include "core/SavedCollections.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "decor/view/DecoreSceneController.h"
#include "dolls/makeup/ColorPickerPanel.h"
#include "dolls/makeup/ColorSliderRow.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

constexpr engine::Vec2 BOTTOM{0.5f, 0.0f};
constexpr engine::Vec2 TOP{0.5f, 1.0f};

}  // namespace

ColorPickerPanel* DecorColorPicker::Build(engine::GameObject* parent, DecoreSceneController* view) {
    PopupLayout::Parts parts =
        PopupLayout::Build(parent, NAME, "Background colour", {880.0f, 1120.0f});
    engine::GameObject* body = parts.body->gameObject();
    engine::RectTransform* preview =
        UiRect::Create("Preview", body, UiPlace::At({0.0f, -200.0f}, {600.0f, 300.0f}).Anchor(TOP));
    UiImage::Add(preview, "UI/panel", false);
    engine::Image* bgPreview =
        UiImage::Add(UiRect::Create("imgBackgroundPreview", preview->gameObject(),
                                    UiPlace::At({}, {560.0f, 260.0f})),
                     "UI/panel");
    bgPreview->raycastTarget = false;

    // Added while off: the panel reads its parts (and its mode) when it wakes.
    auto* panel = parts.root->AddComponent<ColorPickerPanel>();
    panel->imgBackgroundPreview = engine::Ref<engine::Image>(bgPreview);
    panel->sliderR = engine::Ref<engine::Slider>(
        ColorSliderRow::Build(body, "R", -420.0f, {0.95f, 0.45f, 0.5f, 1}, panel->textValueR));
    panel->sliderG = engine::Ref<engine::Slider>(
        ColorSliderRow::Build(body, "G", -530.0f, {0.45f, 0.8f, 0.55f, 1}, panel->textValueG));
    panel->sliderB = engine::Ref<engine::Slider>(
        ColorSliderRow::Build(body, "B", -640.0f, {0.45f, 0.6f, 0.95f, 1}, panel->textValueB));
    engine::Ref<ColorPickerPanel> ref(panel);
    engine::Ref<AnimationPopup> animator(parts.animator);
    UiButton::Add(parts.body, "buttonYes", "Apply",
                  UiPlace::At({0.0f, 70.0f}, {520.0f, 120.0f}).Anchor(BOTTOM),
                  UiButton::Compact("UI/button_primary"), [ref, animator] {
                      // The panel takes the colour before the popup is told to hide.
                      if (ref) ref->OnYesTapped();
                      if (animator) animator->OnHide();
                  });

    engine::Ref<DecoreSceneController> owner(view);
    engine::Ref<engine::GameObject> root(parts.root);
    // The colour the panel opens on: the one the view asked with.
    auto opened = std::make_shared<DecoreColor>();
    auto& hooks = ColorPickerPanel::backgroundHooks();
    // Both this hook and the query's answer outlive Build, so they share the colour through a
    // shared pointer instead of a local variable.
    hooks.currentColor = [opened] {
        return engine::Color{opened->r, opened->g, opened->b, opened->a};
    };
    hooks.changeBackgroundColor = [owner](engine::Color color) {
        if (owner) owner->ChangeBackgroundColor(color);
    };
    DecoreSceneController::openColorPicker().Set(view, [opened, root](DecoreColor current) {
        // A false answer sends OnImageItemTapped to its fallback, which switches popupColorPicker
        // on directly.
        if (!root) return false;
        *opened = current;
        // Reopened from the start, so the panel reads the colour afresh.
        root->SetActive(false);
        root->SetActive(true);
        return true;
    });
    view->popupColorPicker = root;
    return panel;
}
