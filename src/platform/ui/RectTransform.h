// RectTransform: where a UI object sits inside its parent's rectangle. The
// anchors pick points of the parent's rect (apart, they stretch the object),
// the pivot is the object's own fixed point, and anchoredPosition and
// sizeDelta place it relative to the anchors. Scale and z rotation are the
// Transform's. The RectTransform writes the Transform's local position from
// the anchors, and a move made through the Transform (a world-space tween)
// is taken into anchoredPosition at the next sync, so both views agree.
// A newly added RectTransform places its object by its anchors at once
// (anchoredPosition starts at zero), whatever the Transform said before.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "ui/DisplayList.h"
#include "ui/Rect.h"

namespace engine {

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    // A new UI object under parent (null: a root of the active scene).
    static RectTransform* Create(std::string name, GameObject* parent = nullptr);
    // The object's RectTransform, added if it has none.
    static RectTransform& Of(GameObject& go);

    void Awake() override { SyncTransform(); }

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // Corners relative to the anchors (left-bottom and right-top insets).
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();

    // The rectangle in local space (y up, origin at the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Pins one edge at `inset` from the same edge of the parent, `size` long.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // World positions (canvas units, y up) of the corners: bottom-left,
    // top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The axis-aligned box around the corners in canvas points (y down).
    CanvasRect CanvasBounds() const;
    Vec2 CanvasCenter() const;
    // A canvas point in this object's local space (origin at the pivot).
    Vec2 CanvasPointToLocal(Vec2 canvasPoint) const;
    // False for an object scaled to nothing, whose rect covers no point.
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    // Writes the Transform's local position from the anchors, first taking
    // in any move made through the Transform since the last sync. Nothing
    // to do when neither the Transform nor anything the position depends on
    // changed since the last write.
    void SyncTransform() const;
    // The same for every RectTransform from the canvas down to this one.
    void SyncChain() const;

    // True on the object of a canvas that is not inside another canvas: its
    // rect is the whole canvas space.
    bool IsCanvasRoot() const;
    RectTransform* parentRectTransform() const;

private:
    // Every rect is remembered until something it may depend on changes:
    // anchors, pivot or size of any RectTransform (counted here), the canvas
    // mapping (UiScreen::mappingVersion) or the tree (GameObject::treeVersion).
    static void GeometryChanged() { ++geometryVersion_; }
    Rect ParentRect() const;
    Vec2 ReferencePoint() const;
    Rect ComputeRect() const;
    // Stores value in field, noting a change of geometry when it differs.
    template <class V>
    static void Assign(V& field, V value) {
        if (field == value) return;
        field = value;
        GeometryChanged();
    }
    void AbsorbTransformMove() const;
    void ApplyToTransform() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // Kept in step with the Transform lazily, hence mutable.
    mutable Vec2 anchoredPosition_;
    mutable Vec3 lastWritten_;
    mutable bool written_ = false;
    // What the last write depended on (a root canvas's also depends on its
    // parent's world position, so it is always written).
    mutable bool writtenAsCanvasRoot_ = false;
    mutable std::uint64_t writtenGeometry_ = 0;
    mutable std::uint64_t writtenTree_ = 0;
    mutable std::uint64_t writtenMapping_ = 0;
    mutable Rect rect_;
    mutable std::uint64_t rectGeometry_ = 0;
    mutable std::uint64_t rectTree_ = 0;
    mutable std::uint64_t rectMapping_ = 0;
    static inline std::uint64_t geometryVersion_ = 1;
};

}  // namespace engine
