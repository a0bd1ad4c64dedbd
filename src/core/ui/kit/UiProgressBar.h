// UiProgressBar: a track with a fill that grows from the left, for loading,
// task and trophy progress. The value is kept within 0..1.
//   UiProgressBar* bar = UiProgressBar::Build(panel, "TaskProgress", UiPlace::At({0, -80}, {600,
//   48})); bar->SetValue(done / float(total));
#pragma once

#include <string>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Image;
}

struct UiProgressBarStyle {
    std::string track = "UI/bar_track";
    std::string fill = "UI/bar_fill";
};

class UiProgressBar : public engine::Component {
public:
    using Style = UiProgressBarStyle;

    // A track ("Track" image on the root) with a filled image child ("Fill").
    static UiProgressBar* Build(engine::RectTransform* parent, const std::string& name,
                                const UiPlace& place, const Style& style = {});

    engine::Ref<engine::Image> fill;

    float value() const { return value_; }
    void SetValue(float value);

private:
    float value_ = 0.0f;
};
