/*
 * Assembles one slider row from plain UI parts and wires the fill and handle into the Slider
 * component. It attaches no value listener; the caller keeps the returned slider and the label to
 * do that.
 */
#include "dolls/makeup/ColorSliderRow.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

// The channel text is both the visible label and the suffix of the object names, so "R" gives
// RowR, sliderR and textValueR.
engine::Slider* ColorSliderRow::Build(engine::GameObject* parent, const std::string& channel,
                                      float y, engine::Color tint,
                                      engine::Ref<engine::Text>& valueText) {
    engine::RectTransform* row = UiRect::Create(
        "Row" + channel, parent, UiPlace::At({0.0f, y}, {700.0f, 90.0f}).Anchor({0.5f, 1.0f}));
    UiLabel::On(
        UiRect::Create("Label", row->gameObject(), UiPlace::At({-320.0f, 0.0f}, {60.0f, 80.0f})),
        channel, {.fontSize = 44, .bold = true});
    engine::RectTransform* track = UiRect::Create("slider" + channel, row->gameObject(),
                                                  UiPlace::At({-10.0f, 0.0f}, {480.0f, 44.0f}));
    UiImage::Add(track, "UI/bar_track");
    engine::RectTransform* fill = UiRect::Create("Fill", track->gameObject(), UiPlace::Fill());
    UiImage::Tinted(fill, "UI/bar_fill", tint, false);
    engine::RectTransform* handle =
        UiRect::Create("Handle", track->gameObject(), UiPlace::At({}, {70.0f, 70.0f}));
    UiImage::Add(handle, "UI/slider_handle");
    // The Slider sits on the track itself, and both the fill and the handle are the track's
    // children.
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = engine::Ref<engine::RectTransform>(fill);
    slider->handleRect = engine::Ref<engine::RectTransform>(handle);
    engine::RectTransform* value = UiRect::Create("textValue" + channel, row->gameObject(),
                                                  UiPlace::At({300.0f, 0.0f}, {110.0f, 80.0f}));
    // Shows "0" until the owner writes the real value through this reference.
    valueText = engine::Ref<engine::Text>(UiLabel::On(value, "0", {.fontSize = 40, .bold = true}));
    return slider;
}
