/*
 * Lays out a label and a check box whose size follows the row's height, and returns the toggle
 * with its box and check mark assigned.
 */
#include "core/ui/kit/UiToggleRow.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Toggle.h"

engine::Toggle* UiToggleRow::Build(engine::RectTransform* parent, const std::string& name,
                                   const std::string& label, const UiPlace& place, bool isOn,
                                   std::function<void(bool)> onChanged) {
    engine::RectTransform* row = UiRect::Create(name, parent, place);
    float h = place.size.y;
    // At a height of 120 the label stops 144 short of the row's right edge, leaving room for the
    // 96 wide box placed 72 in from that edge.
    UiLabel::Add(row, "Label", label, UiPlace::Fill().Inset(24.0f, 0.0f, h + 24.0f, 0.0f),
                 {.fontSize = static_cast<int>(h * 0.4f),
                  .alignment = engine::TextAnchor::MiddleLeft,
                  .wrap = false});

    engine::RectTransform* box = UiRect::Create(
        "Toggle", row,
        UiPlace::At({-h * 0.5f - 12.0f, 0.0f}, {h * 0.8f, h * 0.8f}).Anchor({1.0f, 0.5f}));
    engine::Image* back = UiImage::Add(box, "UI/list_cell");
    engine::RectTransform* mark =
        UiRect::Create("Check", box, UiPlace::Fill().Inset(12.0f, 12.0f, 12.0f, 12.0f));
    engine::Image* check = UiImage::Add(mark, "UI/check", false);
    check->preserveAspect = true;

    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = back;
    toggle->graphic = check;
    // Set without notifying, and before the listener is attached, so the starting state does not
    // run onChanged.
    toggle->SetIsOnWithoutNotify(isOn);
    if (onChanged) toggle->onValueChanged.AddListener(std::move(onChanged));
    return toggle;
}
