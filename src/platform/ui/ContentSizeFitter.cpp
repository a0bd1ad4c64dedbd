/*
 * Sets its object's size, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports.
 */
#include "ui/ContentSizeFitter.h"

#include "runtime/GameObject.h"
#include "ui/LayoutUtility.h"
#include "ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() {
    RectTransform::Of(*gameObject());
}

void ContentSizeFitter::Apply(RectAxis axis) {
    // Each axis has its own mode, so a text box can keep its width and fit only its height.
    FitMode mode = axis == RectAxis::Horizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectTransform::Of(*gameObject());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
