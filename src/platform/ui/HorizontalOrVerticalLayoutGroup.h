// HorizontalOrVerticalLayoutGroup: stacks the children in one line (a list
// of rows, a tab bar), `spacing` apart. Children keep their own size unless
// the group controls it (then it is their preferred size); force-expand
// shares out the room left over along the line, or fills across it.
#pragma once

#include "ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    using LayoutGroup::Arrange;
    void Arrange(RectAxis axis) override;
    float PreferredSize(RectAxis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    RectAxis MainAxis() const { return vertical_ ? RectAxis::Vertical : RectAxis::Horizontal; }
    bool Controls(RectAxis axis) const {
        return axis == RectAxis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool Expands(RectAxis axis) const {
        return axis == RectAxis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }
    float ChildSize(RectTransform& child, RectAxis axis) const;

    bool vertical_;
};

}  // namespace engine
