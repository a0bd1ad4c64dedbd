// LayoutGroup: the base of the components that place their children (grid,
// vertical and horizontal lists). The layout pass arranges every group along
// the horizontal axis first, then along the vertical one, so that a wrapped
// text knows its width before its height is asked; size fitters ask
// PreferredSize.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "ui/DisplayList.h"
#include "ui/RectOffset.h"
#include "ui/RectTransform.h"

namespace engine {

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Awake() override;

    // Places the children along one axis.
    virtual void Arrange(RectAxis axis) = 0;
    void Arrange() {
        Arrange(RectAxis::Horizontal);
        Arrange(RectAxis::Vertical);
    }
    // Padding included.
    virtual float PreferredSize(RectAxis axis) = 0;

protected:
    RectTransform& rectTransform() const;
    // Active children that take part in layout, in child order.
    std::vector<RectTransform*> LayoutChildren() const;
    // 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
    float AlignmentFraction(RectAxis axis) const;
    // Distance from the left (or top) edge at which a block `required` long
    // starts, given the padding and the alignment.
    float StartOffset(RectAxis axis, float required) const;
    // Puts a child `inset` from our left (or top) edge, `size` long.
    static void PlaceChild(RectTransform& child, RectAxis axis, float inset, float size);
};

}  // namespace engine
