/*
 * Draws a track with a horizontally filled image above it; the component sits on the track's
 * object, and SetValue turns a fraction into the fill amount.
 */
#include "core/ui/kit/UiProgressBar.h"

#include <algorithm>
#include <cmath>

#include "core/ui/kit/UiImage.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

UiProgressBar* UiProgressBar::Build(engine::RectTransform* parent, const std::string& name,
                                    const UiPlace& place, const Style& style) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    UiImage::Add(root, style.track, false);
    engine::RectTransform* fillRect = UiRect::Create("Fill", root, UiPlace::Fill());
    engine::Image* image = UiImage::Add(fillRect, style.fill, false);
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = 0;
    auto* bar = root->gameObject()->AddComponent<UiProgressBar>();
    bar->fill = image;
    bar->SetValue(0.0f);
    return bar;
}

void UiProgressBar::SetValue(float value) {
    // NaN and infinities become 0, as clamp alone would let a NaN through. 1.7 becomes 1 and -0.2
    // becomes 0.
    value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (engine::Image* image = fill.get()) image->SetFillAmount(value_);
}
