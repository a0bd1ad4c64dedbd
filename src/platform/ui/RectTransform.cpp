/*
 * Computes a UI object's rect and position from its anchors, pivot, size and parent rect, and
 * keeps the Transform in step with them. Setters first absorb any move made through the Transform,
 * then change a field, then write the local position again. Rects and writes are cached against
 * version counters, so a change is noticed lazily by whoever asks next. Queries in world or canvas
 * space sync the chain from the top down before they read the Transform.
 */
#include "ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
float& Axis(Vec2& v, RectAxis axis) {
    return axis == RectAxis::Horizontal ? v.x : v.y;
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

// Looks at the direct parent only. A plain object in between therefore cuts the chain, and
// SyncChain does not go past it.
RectTransform* RectTransform::parentRectTransform() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsCanvasRoot() const {
    GameObject* go = gameObject();
    if (!go || !go->GetComponent<Canvas>()) return false;
    return !go->parent() || !go->parent()->GetComponentInParent<Canvas>();
}

Rect RectTransform::ParentRect() const {
    // Under a plain object (or none) the parent's rect is a point at its origin.
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // Asked by every layout step and drawn graphic, up the whole parent
    // chain each time: worth remembering.
    std::uint64_t tree = GameObject::treeVersion();
    std::uint64_t mapping = UiScreen::mappingVersion();
    // geometryVersion_ is shared by every RectTransform, so one changed anchor anywhere makes each
    // cached rect recompute once. It starts at 1 and rectGeometry_ at 0, which forces the first
    // computation.
    if (rectGeometry_ != geometryVersion_ || rectTree_ != tree || rectMapping_ != mapping) {
        rect_ = ComputeRect();
        rectGeometry_ = geometryVersion_;
        rectTree_ = tree;
        rectMapping_ = mapping;
    }
    return rect_;
}

Rect RectTransform::ComputeRect() const {
    if (IsCanvasRoot()) {
        Vec2 s = UiScreen::Get().canvasSize();
        return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    }
    Rect pr = ParentRect();
    // The anchors' span of the parent plus sizeDelta. In a parent 400 wide, anchors 0.25 and 0.75
    // with sizeDelta 20 give 200 + 20 = 220, and pivot 0.5 puts the left edge at -110.
    Vec2 size = Mul(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point anchoredPosition is measured from, in the parent's local space: the pivot's share of
// the way between the two anchors. For a parent spanning -200 to 200 with anchors 0.5 and 1, the
// anchors lie at 0 and 200, so pivot 0.5 gives 100.
Vec2 RectTransform::ReferencePoint() const {
    Rect pr = ParentRect();
    Vec2 origin{pr.x, pr.y};
    Vec2 lo = origin + Mul(anchorMin_, pr.size());
    Vec2 hi = origin + Mul(anchorMax_, pr.size());
    return lo + Mul(hi - lo, pivot_);
}

// Any difference between the local position and the one last written counts as a move by someone
// else and is added to anchoredPosition_. Updating lastWritten_ keeps a second call from adding it
// twice. Before the first write there is nothing to compare with, so the Transform's initial x and
// y are ignored.
void RectTransform::AbsorbTransformMove() const {
    if (!written_ || !gameObject()) return;
    Vec3 now = transform().localPosition();
    if (now.x != lastWritten_.x || now.y != lastWritten_.y) {
        anchoredPosition_ =
            anchoredPosition_ + Vec2{now.x - lastWritten_.x, now.y - lastWritten_.y};
        lastWritten_ = now;
    }
}

void RectTransform::ApplyToTransform() const {
    if (!gameObject()) return;
    Transform& t = transform();
    writtenGeometry_ = geometryVersion_;
    writtenTree_ = GameObject::treeVersion();
    writtenMapping_ = UiScreen::mappingVersion();
    writtenAsCanvasRoot_ = IsCanvasRoot();
    if (writtenAsCanvasRoot_) {
        // A root canvas always covers the canvas space, centred on it.
        Vec2 s = UiScreen::Get().canvasSize();
        Vec3 centre{s.x * 0.5f, s.y * 0.5f, 0.0f};
        if (t.parent()) {
            // Set in world space, so the canvas stays centred whatever its parent's position is.
            t.SetPosition(centre);
        } else {
            t.SetLocalPosition(centre);
        }
    } else {
        Vec2 p = ReferencePoint() + anchoredPosition_;
        Vec3 lp = t.localPosition();
        // Anchors decide x and y only; the z set on the Transform is kept.
        t.SetLocalPosition({p.x, p.y, lp.z});
    }
    // Read back rather than assumed: after SetPosition the local value depends on the parent, and
    // the next absorb must compare against what the Transform really holds.
    lastWritten_ = t.localPosition();
    written_ = true;
}

void RectTransform::SyncTransform() const {
    // A root canvas skips this shortcut, because its parent may have moved without changing any of
    // these versions.
    if (written_ && !writtenAsCanvasRoot_ && writtenGeometry_ == geometryVersion_ &&
        writtenTree_ == GameObject::treeVersion() &&
        writtenMapping_ == UiScreen::mappingVersion()) {
        // The anchors, the parent's rect and anchoredPosition are as they
        // were; only a move through the Transform could have changed things.
        Vec3 now = transform().localPosition();
        if (now.x == lastWritten_.x && now.y == lastWritten_.y) return;
    }
    AbsorbTransformMove();
    ApplyToTransform();
}

// The root first; recursion rather than a list, as every drawn graphic asks.
void RectTransform::SyncChain() const {
    if (const RectTransform* parent = parentRectTransform()) parent->SyncChain();
    SyncTransform();
}

Vec2 RectTransform::anchoredPosition() const {
    AbsorbTransformMove();
    return anchoredPosition_;
}

// Rects do not depend on position, so geometryVersion_ stays as it is and cached rects remain
// valid.
void RectTransform::SetAnchoredPosition(Vec2 v) {
    AbsorbTransformMove();
    anchoredPosition_ = v;
    ApplyToTransform();
}

// anchoredPosition is kept while its reference point moves, so the object shifts along with its
// anchors. The absorb must come before the change, or an outside move would be lost when the
// position is written.
void RectTransform::SetAnchorMin(Vec2 v) {
    AbsorbTransformMove();
    Assign(anchorMin_, v);
    ApplyToTransform();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    AbsorbTransformMove();
    Assign(anchorMax_, v);
    ApplyToTransform();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AbsorbTransformMove();
    Assign(anchorMin_, min);
    Assign(anchorMax_, max);
    ApplyToTransform();
}

void RectTransform::SetPivot(Vec2 v) {
    AbsorbTransformMove();
    Assign(pivot_, v);
    ApplyToTransform();
}

// No write is needed: the object's own size does not enter its reference point. Children notice
// the new geometry version at their next sync.
void RectTransform::SetSizeDelta(Vec2 v) {
    Assign(sizeDelta_, v);
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vec2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 shift = v - offsetMin();
    Assign(sizeDelta_, sizeDelta_ - shift);
    SetAnchoredPosition(anchoredPosition_ + Mul(shift, Vec2{1.0f, 1.0f} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 shift = v - offsetMax();
    Assign(sizeDelta_, sizeDelta_ + shift);
    SetAnchoredPosition(anchoredPosition_ + Mul(shift, pivot_));
}

void RectTransform::Stretch() {
    AbsorbTransformMove();
    Assign(anchorMin_, Vec2{0.0f, 0.0f});
    Assign(anchorMax_, Vec2{1.0f, 1.0f});
    Assign(sizeDelta_, Vec2{0.0f, 0.0f});
    anchoredPosition_ = {0.0f, 0.0f};
    ApplyToTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Vec2 parentSize = ParentRect().size();
    Vec2 spread = anchorMax_ - anchorMin_;
    // The inverse of ComputeRect: for size 300 in a parent 400 wide with anchors 0.25 and 0.75,
    // sizeDelta becomes 300 - 200 = 100.
    Assign(Axis(sizeDelta_, axis), size - Axis(parentSize, axis) * Axis(spread, axis));
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    RectAxis axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? RectAxis::Vertical
                                                                        : RectAxis::Horizontal;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    AbsorbTransformMove();
    float anchor = fromEnd ? 1.0f : 0.0f;
    Assign(Axis(anchorMin_, axis), anchor);
    Assign(Axis(anchorMax_, axis), anchor);
    Assign(Axis(sizeDelta_, axis), size);
    float pivot = Axis(pivot_, axis);
    // Measured from the chosen edge to the pivot. Top with inset 10, size 50 and pivot 0.5 gives
    // -10 - 25 = -35, so the object spans 10 to 60 below the parent's top. The other axis is
    // untouched.
    Axis(anchoredPosition_, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    ApplyToTransform();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    Rect r = rect();
    const Transform& t = transform();
    return {
        t.TransformPoint({r.xMin(), r.yMin(), 0.0f}), t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
        t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

// Takes the extremes of all four corners, since rotation or a negative scale can put any of them
// outermost.
CanvasRect RectTransform::CanvasBounds() const {
    const UiScreen& screen = UiScreen::Get();
    auto corners = GetWorldCorners();
    Vec2 first = screen.WorldToCanvas(corners[0]);
    float left = first.x, right = first.x, top = first.y, bottom = first.y;
    for (const Vec3& c : corners) {
        Vec2 p = screen.WorldToCanvas(c);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

Vec2 RectTransform::CanvasCenter() const {
    CanvasRect b = CanvasBounds();
    return {b.x + b.w * 0.5f, b.y + b.h * 0.5f};
}

Vec2 RectTransform::CanvasPointToLocal(Vec2 canvasPoint) const {
    SyncChain();
    Vec3 local = transform().InverseTransformPoint(UiScreen::Get().CanvasToWorld(canvasPoint));
    return {local.x, local.y};
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    Vec3 scale = transform().lossyScale();
    // A zero scale cannot be inverted, so the point is never mapped to local space.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    return rect().Contains(CanvasPointToLocal(canvasPoint));
}

}  // namespace engine
