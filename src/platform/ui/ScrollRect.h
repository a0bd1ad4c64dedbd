// ScrollRect: a scroll view. Dragging moves `content` inside `viewport` (the
// viewport clips what lies outside it); on release the content glides on
// with the drag's speed, slowing by decelerationRate each second. Elastic
// movement lets it pull past the edges and springs back; clamped movement
// never lets it leave them. normalizedPosition is 0 at the left/bottom end
// and 1 at the right/top end.
#pragma once

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/IBeginDragHandler.h"
#include "ui/IDragHandler.h"
#include "ui/IEndDragHandler.h"
#include "ui/IInitializePotentialDragHandler.h"
#include "ui/Rect.h"
#include "ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // Null: this object's own rect is the viewport.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    RectTransform& ViewRect() const;
    // Content and view rects in the viewport's local space; the content
    // counts as at least as large as the view.
    void Bounds(Rect& view, Rect& contentBounds) const;
    // How far the content, moved by delta, lies past the view's edges.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
};

}  // namespace engine
