/*
 * Turns presses and drags along a track into a value, and shows that value by moving the anchors
 * of the fill and handle. A pointer position becomes a 0 to 1 fraction in FollowPointer, then
 * passes through SetNormalizedValue and SetValue to SetValueWithoutNotify, which limits it, stores
 * it and updates the visuals. Listeners are called last, so they see the new value already shown.
 * Changing the range or the rounding takes the same path from SetValue on.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransform.h"

namespace engine {

namespace {

bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::Clean(float v) const {
    // std::clamp needs its lower bound first, so the ends are sorted; a range set as 10 to 0 is
    // accepted.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    // Runs even when the value stays the same, since the range may have changed: 5 sits at 0.5 in
    // 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after limiting and rounding, so dragging on past an end or within one whole step
    // does not notify again.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (min_ == max_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    float at = Reversed(direction) ? 1.0f - n : n;
    int axis = Vertical(direction) ? 1 : 0;
    // Changes only the coordinate along the slider; the anchors across it stay as they were laid
    // out.
    auto set = [axis](Vec2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, so it grows from the end
        // where the value starts.
        Vec2 lo = set(fill->anchorMin(), Reversed(direction) ? at : 0.0f);
        Vec2 hi = set(fill->anchorMax(), Reversed(direction) ? 1.0f : at);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->SetAnchors(set(handle->anchorMin(), at), set(handle->anchorMax(), at));
    }
}

void Slider::FollowPointer(Vec2 canvasPoint) {
    // The track is the handle's (or fill's) parent; without either, our rect.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRectTransform();
    if (!track) {
        if (RectTransform* f = fillRect.get()) track = f->parentRectTransform();
    }
    if (!track) track = &RectTransform::Of(*gameObject());
    Rect r = track->rect();
    Vec2 local = track->CanvasPointToLocal(canvasPoint);
    float length = Vertical(direction) ? r.height : r.width;
    if (length <= 0.0f) return;
    // The rect's own origin is subtracted first: with x -100 and width 200, a local x of 50 gives
    // 0.75, or 0.25 when reversed.
    float n = Vertical(direction) ? (local.y - r.y) / length : (local.x - r.x) / length;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

}  // namespace engine
