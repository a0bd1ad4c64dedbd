/*
 * Sets the panel's y once, at start, to 150, or to 250 with a notch; this replaces the laid-out
 * value and is not added to it.
 */
#include "core/ui/UIContainer.h"

#include "core/ui/ScreenLayout.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

void UIContainer::Start() {
    if (isDisable || !ScreenLayout::isBannerBottom()) return;
    engine::RectTransform& rt = engine::RectTransform::Of(*gameObject());
    float height = ScreenLayout::HasNotch() ? BANNER_CLEARANCE_NOTCH : BANNER_CLEARANCE;
    rt.SetAnchoredPosition({rt.anchoredPosition().x, height});
}
