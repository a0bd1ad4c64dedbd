#include "dolls/makeup/ColorSliderRow.h"

#include "core/ui/UiBuild.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

engine::Slider* ColorSliderRow::Build(engine::GameObject* parent, const std::string& channel,
                                      float y, engine::Color tint,
                                      engine::Ref<engine::Text>& valueText) {
    engine::RectTransform* row =
        UiBuild::Rect("Row" + channel, parent, {700.0f, 90.0f}, {0.0f, y}, {0.5f, 1.0f});
    UiBuild::Label(UiBuild::Rect("Label", row->gameObject(), {60.0f, 80.0f}, {-320.0f, 0.0f}),
                   channel, 44, UiBuild::TEXT_COLOR, true);
    engine::RectTransform* track =
        UiBuild::Rect("slider" + channel, row->gameObject(), {480.0f, 44.0f}, {-10.0f, 0.0f});
    UiBuild::Picture(track, "UI/bar_track");
    engine::RectTransform* fill = UiBuild::Fill("Fill", track->gameObject());
    UiBuild::Picture(fill, "UI/bar_fill", tint)->raycastTarget = false;
    engine::RectTransform* handle =
        UiBuild::Rect("Handle", track->gameObject(), {70.0f, 70.0f}, {});
    UiBuild::Picture(handle, "UI/slider_handle");
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = engine::Ref<engine::RectTransform>(fill);
    slider->handleRect = engine::Ref<engine::RectTransform>(handle);
    engine::RectTransform* value =
        UiBuild::Rect("textValue" + channel, row->gameObject(), {110.0f, 80.0f}, {300.0f, 0.0f});
    valueText =
        engine::Ref<engine::Text>(UiBuild::Label(value, "0", 40, UiBuild::TEXT_COLOR, true));
    return slider;
}
