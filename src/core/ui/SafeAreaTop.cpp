/*
 * Picks one of two authored heights once, at start, and replaces only y, so a later change of
 * banner position does not move the bar.
 */
#include "core/ui/SafeAreaTop.h"

#include "core/ui/ScreenLayout.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

void SafeAreaTop::Start() {
    if (!ScreenLayout::HasNotch()) return;
    engine::RectTransform& rt = engine::RectTransform::Of(*gameObject());
    float y = ScreenLayout::isBannerBottom() ? safeAnchorY : safeAnchorYWhenBannerTop;
    rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
}
