/*
 * Supplies the measuring and placing steps that concrete layout groups build their Arrange on. A
 * group collects its eligible children, finds where the block starts from padding and alignment,
 * then places each child one axis at a time.
 */
#include "ui/LayoutGroup.h"

#include "runtime/GameObject.h"
#include "ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::Awake() {
    RectTransform::Of(*gameObject());
}

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::Of(*gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    GameObject& go = *gameObject();
    for (int i = 0; i < go.childCount(); ++i) {
        GameObject* child = go.GetChild(i);
        if (!child || !LayoutUtility::TakesPartInLayout(*child)) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// The anchor's value is read as a cell in rows of three: 5 gives column 2 and row 1, so 1.0 across
// and 0.5 down.
float LayoutGroup::AlignmentFraction(RectAxis axis) const {
    int a = static_cast<int>(childAlignment);
    int index = axis == RectAxis::Horizontal ? a % 3 : a / 3;
    return static_cast<float>(index) * 0.5f;
}

// In a width of 100 with 10 padding on both sides, a centred block of 40 starts at 10 + (80 - 40)
// * 0.5 = 30. A block longer than the available room makes the difference negative, so unless
// aligned to the start it spills over the leading padding.
float LayoutGroup::StartOffset(RectAxis axis, float required) const {
    Vec2 size = rectTransform().size();
    bool h = axis == RectAxis::Horizontal;
    float available = (h ? size.x : size.y) - (h ? padding.horizontal() : padding.vertical());
    float start = h ? padding.left : padding.top;
    return start + (available - required) * AlignmentFraction(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, RectAxis axis, float inset, float size) {
    child.SetInsetAndSizeFromParentEdge(
        axis == RectAxis::Horizontal ? RectEdge::Left : RectEdge::Top, inset, size);
}

}  // namespace engine
