// Slider: picks a value between minValue and maxValue by pressing or
// dragging along its track (volume settings). It moves its fill and handle
// by their anchors: the fill spans from the start to the value, the handle
// sits at it.
#pragma once

#include "runtime/Object.h"
#include "ui/IDragHandler.h"
#include "ui/IInitializePotentialDragHandler.h"
#include "ui/Selectable.h"
#include "ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is kept inside the new range.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void Awake() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;

private:
    float Clean(float v) const;
    void UpdateVisuals();
    // The value under a canvas point, along the track.
    void FollowPointer(Vec2 canvasPoint);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace engine
