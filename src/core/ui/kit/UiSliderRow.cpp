/*
 * Lays out a label and a slider side by side by anchors, scales the text, track and handle from
 * the row's height, and returns the slider already wired to its parts.
 */
#include "core/ui/kit/UiSliderRow.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

namespace {
// The label's share of the row; the slider takes the rest.
constexpr float LABEL_SHARE = 0.35f;
}  // namespace

engine::Slider* UiSliderRow::Build(engine::RectTransform* parent, const std::string& name,
                                   const std::string& label, const UiPlace& place, float min,
                                   float max, float value, std::function<void(float)> onChanged) {
    engine::RectTransform* row = UiRect::Create(name, parent, place);
    // place.size.y must hold the real height, even in a stretched row. At 120 the font is 48, the
    // track 36 high and the handle 72 across.
    float h = place.size.y;
    UiLabel::Add(row, "Label", label,
                 UiPlace::Fill().Anchors({0.0f, 0.0f}, {LABEL_SHARE, 1.0f}).Inset(24.0f, 0, 0, 0),
                 {.fontSize = static_cast<int>(h * 0.4f),
                  .alignment = engine::TextAnchor::MiddleLeft,
                  .wrap = false});

    engine::RectTransform* track = UiRect::Create(
        "Slider", row,
        UiPlace::Fill().Anchors({LABEL_SHARE, 0.5f}, {1.0f, 0.5f}).Inset(h * 0.3f, 0, h * 0.3f, 0));
    // The track's vertical anchors meet at the middle, so the y delta is its height; the x delta
    // carries the side insets and is kept.
    track->SetSizeDelta({track->sizeDelta().x, h * 0.3f});
    UiImage::Add(track, "UI/bar_track");
    engine::RectTransform* fill = UiRect::Create("Fill", track, UiPlace::Fill());
    UiImage::Add(fill, "UI/bar_fill", false);
    // The handle's anchors follow the value; its size stays.
    engine::RectTransform* handle =
        UiRect::Create("Handle", track, UiPlace::At({0.0f, 0.0f}, {h * 0.6f, h * 0.6f}));
    UiImage::Add(handle, "UI/slider_handle", false)->preserveAspect = true;

    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetRange(min, max);
    // Set without notifying, and before the listener is attached, so building a row does not run
    // onChanged.
    slider->SetValueWithoutNotify(value);
    if (onChanged) slider->onValueChanged.AddListener(std::move(onChanged));
    return slider;
}
