/*
 * Fits its object to the device's safe area by turning that area's corners into anchors of the
 * parent, with no extra size or offset.
 */
#include "ui/SafeArea.h"

#include <algorithm>

#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace engine {

void SafeArea::Awake() {
    RectTransform::Of(*gameObject());
}

void SafeArea::Apply() {
    RectTransform& rt = RectTransform::Of(*gameObject());
    RectTransform* parent = rt.parentRectTransform();
    if (!parent) return;
    const UiScreen& screen = UiScreen::Get();
    CanvasRect safe = screen.safeArea();
    Vec2 canvas = screen.canvasSize();
    // Letterbox bars may lie outside the canvas: keep the area on it.
    Vec2 topLeft = screen.ScreenToCanvas({safe.x, safe.y});
    Vec2 bottomRight = screen.ScreenToCanvas({safe.x + safe.w, safe.y + safe.h});
    topLeft = {std::clamp(topLeft.x, 0.0f, canvas.x), std::clamp(topLeft.y, 0.0f, canvas.y)};
    bottomRight = {std::clamp(bottomRight.x, 0.0f, canvas.x),
                   std::clamp(bottomRight.y, 0.0f, canvas.y)};
    Rect pr = parent->rect();
    // Avoids dividing by an empty parent rect; the anchors stay as they were.
    if (pr.width <= 0.0f || pr.height <= 0.0f) return;
    // Canvas y runs down and local y runs up, so the lower corner takes the bottom edge's y.
    Vec2 lo = parent->CanvasPointToLocal({topLeft.x, bottomRight.y});
    Vec2 hi = parent->CanvasPointToLocal({bottomRight.x, topLeft.y});
    // In a parent spanning -200 to 200, a left edge at -180 becomes anchor 20 / 400 = 0.05.
    Vec2 anchorMin{(lo.x - pr.x) / pr.width, (lo.y - pr.y) / pr.height};
    Vec2 anchorMax{(hi.x - pr.x) / pr.width, (hi.y - pr.y) / pr.height};
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine
