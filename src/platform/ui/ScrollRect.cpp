/*
 * Scrolls a content rect inside a view by changing the content's anchoredPosition. Drag handlers
 * place the content from the pointer, while LateUpdate measures the drag's speed and, after
 * release, glides, springs back or clamps. Both rely on Bounds, which measures content and view in
 * the view's local space, and on CalculateOffset, which tells how far a move would leave an edge
 * uncovered. Normalised positions map the hidden length to 0 at the left or bottom and 1 at the
 * right or top.
 */
#include "ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/LayoutRebuilder.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance past an edge: the further out, the less the content follows.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows with the stretch but stays below viewSize. For a view of 550 and a stretch
    // of 100 the quotient is 0.1, so pulled is 1 - 1/1.1, about 0.091, and the content shows 50
    // units past the edge.
    float pulled = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from current toward target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform::Of(*gameObject());
}

// Forgets the drag and the glide, so the list is at rest when enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

RectTransform& ScrollRect::ViewRect() const {
    RectTransform* v = viewport.get();
    return v ? *v : RectTransform::Of(*gameObject());
}

void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform& vr = ViewRect();
    view = vr.rect();
    RectTransform* c = content.get();
    if (!c) {
        contentBounds = view;
        return;
    }
    // Going through world corners takes the content's own scale and rotation into account; the
    // result is the box around them in the view's space.
    auto corners = c->GetWorldCorners();
    const Transform& vt = vr.transform();
    Vec3 first = vt.InverseTransformPoint(corners[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const Vec3& w : corners) {
        Vec3 p = vt.InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    contentBounds = {x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view counts as view-sized, grown about its
    // pivot, so a short list rests at its top instead of floating.
    Vec2 pivot = c->pivot();
    if (contentBounds.width < view.width) {
        float excess = view.width - contentBounds.width;
        contentBounds.x -= excess * pivot.x;
        contentBounds.width = view.width;
    }
    if (contentBounds.height < view.height) {
        // With a view 500 high, content 200 high and pivot y 1, the excess 300 is all added below
        // and the top edge stays put.
        float excess = view.height - contentBounds.height;
        contentBounds.y -= excess * pivot.y;
        contentBounds.height = view.height;
    }
}

// Returns the correction to add after moving the content by delta, zero on an axis that is covered
// or disabled. If the view starts at 0 and the content would start at 10, offset.x is -10. One
// edge per axis is enough, because Bounds never reports content smaller than the view.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    Bounds(view, cb);
    float minX = cb.xMin() + delta.x, maxX = cb.xMax() + delta.x;
    float minY = cb.yMin() + delta.y, maxY = cb.yMax() + delta.y;
    if (horizontal) {
        if (minX > view.xMin()) {
            offset.x = view.xMin() - minX;
        } else if (maxX < view.xMax()) {
            offset.x = view.xMax() - maxX;
        }
    }
    if (vertical) {
        if (maxY < view.yMax()) {
            offset.y = view.yMax() - maxY;
        } else if (minY > view.yMin()) {
            offset.y = view.yMin() - minY;
        }
    }
    return offset;
}

// Axes that may not scroll keep their current value, and listeners hear only of a real change.
// They run after the position is set and may remove the content, so callers must fetch it again
// before further use.
void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger on a gliding list stops it.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!content) return;
    // From the press, not from where the threshold was crossed: the content
    // stays under the finger, and a two-step automated drag moves it fully.
    pointerStartLocal_ = ViewRect().CanvasPointToLocal(event.pressPosition);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    Vec2 local = ViewRect().CanvasPointToLocal(event.position);
    // Worked out from the start of the drag rather than step by step, so resistance at an edge
    // does not build up into an error when the finger comes back.
    Vec2 position = contentStart_ + (local - pointerStartLocal_);
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content right at the edge; Elastic then gives part of the stretch back. With
    // offset -100 in a view of 550, RubberDelta is about -50, so the content rests 50 past the
    // edge.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewRect().rect();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is left alone: LateUpdate uses it for the glide that follows.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Items added this frame count before we measure the content.
    LayoutRebuilder::RebuildSubtree(*gameObject());
    // Unscaled, so scrolling does not depend on the game's time scale.
    float dt = Engine::Get().time().unscaledDeltaTime;
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        // Axes are handled apart, so one can spring back while the other still glides.
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float& p = At(position, axis);
                p = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, a speed of 1000 falls to 500 in half a second. Below 1 it is set
                // to zero, so the glide ends.
                v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                At(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The offset is asked for relative to the current position, because Bounds measures
            // the content where it is now.
            Vec2 back = CalculateOffset(position - c->anchoredPosition());
            position = position + back;
            // Hitting an edge ends the glide along that axis.
            if (back.x != 0.0f) velocity_.x = 0.0f;
            if (back.y != 0.0f) velocity_.y = 0.0f;
        }
        SetContentPosition(position);
        c = content.get();
        if (!c) return;  // a value listener removed the content
    }
    // Blends the measured speed in gradually, so one uneven frame does not decide the glide. At 60
    // frames per second each frame moves it a sixth of the way; from 0.1 seconds on it takes the
    // measured speed outright.
    if (dragging_ && inertia && dt > 0.0f) {
        Vec2 now = c->anchoredPosition();
        Vec2 measured = (now - previousPosition_) * (1.0f / dt);
        velocity_ = {std::lerp(velocity_.x, measured.x, std::min(1.0f, dt * 10.0f)),
                     std::lerp(velocity_.y, measured.y, std::min(1.0f, dt * 10.0f))};
    }
    // Recorded on frames without a drag too, so the first measurement of a new drag covers one
    // frame's movement only.
    previousPosition_ = c->anchoredPosition();
}

float ScrollRect::NormalizedOnAxis(int axis) {
    // Layout is brought up to date first, so items just added count in the measurement.
    LayoutRebuilder::RebuildSubtree(*gameObject());
    Rect view, cb;
    Bounds(view, cb);
    float viewMin = At(Vec2{view.xMin(), view.yMin()}, axis);
    float contentMin = At(Vec2{cb.xMin(), cb.yMin()}, axis);
    float hidden = At(cb.size(), axis) - At(view.size(), axis);
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the result
    // is 50 / 200 = 0.25. Content pulled past an edge gives values outside 0 to 1.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    LayoutRebuilder::RebuildSubtree(*gameObject());
    Rect view, cb;
    Bounds(view, cb);
    float hidden = At(cb.size(), axis) - At(view.size(), axis);
    float viewMin = At(Vec2{view.xMin(), view.yMin()}, axis);
    float contentMin = At(Vec2{cb.xMin(), cb.yMin()}, axis);
    // The inverse of NormalizedOnAxis: value 0.25 with 200 hidden puts the content's start 50
    // before the view's. The value is not clamped, and the horizontal and vertical switches are
    // not consulted.
    float wantedMin = viewMin - value * hidden;
    if (std::fabs(wantedMin - contentMin) < 0.01f) return;
    Vec2 position = c->anchoredPosition();
    At(position, axis) += wantedMin - contentMin;
    c->SetAnchoredPosition(position);
    // Stops a running glide, which would otherwise carry the content away from the position just
    // set.
    At(velocity_, axis) = 0.0f;
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

// Each axis that moves notifies listeners by itself, so the first call may report a position with
// only x updated.
void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

}  // namespace engine
