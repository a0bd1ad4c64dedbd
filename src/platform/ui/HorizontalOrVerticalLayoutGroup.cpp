/*
 * Lays children out in a line along the main axis and aligns them individually across it.
 * ChildSize decides where a length comes from, and PreferredSize and Arrange both use it on the
 * main axis, so the size asked for matches the space used. Arrange works on one axis at a time and
 * ends by passing size changes on to nested layout groups.
 */
#include "ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "runtime/GameObject.h"
#include "ui/LayoutUtility.h"

namespace engine {

namespace {

float Along(Vec2 v, RectAxis axis) {
    return axis == RectAxis::Horizontal ? v.x : v.y;
}

}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, RectAxis axis) const {
    return Controls(axis) ? LayoutUtility::GetPreferredSize(child, axis)
                          : Along(child.size(), axis);
}

// Lengths add up on the main axis, and the largest wins on the other. Children of 100 and 50 with
// spacing 10 prefer 160 along the line and, with the same sizes across it, 100.
float HorizontalOrVerticalLayoutGroup::PreferredSize(RectAxis axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    float pad = axis == RectAxis::Horizontal ? padding.horizontal() : padding.vertical();
    float total = 0.0f;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, axis);
        total = axis == MainAxis() ? total + s : std::max(total, s);
    }
    if (axis == MainAxis() && children.size() > 1)
        total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectAxis axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    // Besides saving work, this keeps children.size() - 1 below from wrapping round to a huge
    // unsigned value.
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Vec2 size = rectTransform().size();
    float inner = Along(size, axis) -
                  (axis == RectAxis::Horizontal ? padding.horizontal() : padding.vertical());
    float align = AlignmentFraction(axis);
    std::vector<float> before;
    // Taken after the reversal, so the indexes match children in the comparison at the end.
    for (RectTransform* c : children) before.push_back(Along(c->size(), axis));

    if (axis == MainAxis()) {
        std::vector<float> sizes;
        float used = spacing * static_cast<float>(children.size() - 1);
        for (RectTransform* c : children) {
            sizes.push_back(ChildSize(*c, axis));
            used += sizes.back();
        }
        float n = static_cast<float>(children.size());
        // With inner 400 and used 310, three children get 30 more each. When they need more than
        // there is, extra is 0 and they overflow rather than shrink.
        float extra = Expands(axis) ? std::max(0.0f, inner - used) / n : 0.0f;
        float pos = StartOffset(axis, used + extra * n);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Expanding gives each child a slot; a controlled child fills it.
            float slot = sizes[i] + extra;
            // A child whose size is not controlled keeps it and is aligned inside its slot: 100 in
            // a slot of 130, centred, starts 15 in.
            float along = Controls(axis) ? slot : sizes[i];
            PlaceChild(*children[i], axis, pos + (slot - along) * align, along);
            pos += slot + spacing;
        }
    } else {
        float start = axis == RectAxis::Horizontal ? padding.left : padding.top;
        for (RectTransform* c : children) {
            // A controlled child gets the full inner size when expanding, otherwise its preferred
            // size; an uncontrolled one is just moved.
            float across = Controls(axis)
                               ? (Expands(axis) ? inner : LayoutUtility::GetPreferredSize(*c, axis))
                               : Along(c->size(), axis);
            PlaceChild(*c, axis, start + (inner - across) * align, across);
        }
    }

    // A child we resized places its own children again.
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Children whose size on this axis did not change are skipped, which avoids needless work
        // down the tree.
        if (Along(children[i]->size(), axis) == before[i]) continue;
        if (auto* g = children[i]->gameObject()->GetComponent<LayoutGroup>(); g && g->enabled())
            g->Arrange(axis);
    }
}

}  // namespace engine
