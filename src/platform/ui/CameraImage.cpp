/*
 * Draws a camera's canvases into this image's rectangle in two passes. Draw first lets the
 * graphics append their commands in ordinary canvas units, then goes back over those commands and
 * rewrites them in place through one Mapping from the camera's view to the rectangle. The
 * background is mapped as it is written, so it has to be added before the range that the second
 * pass covers.
 */
#include "ui/CameraImage.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasWalker.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace engine {

namespace {

struct Mapping {
    float scale = 1.0f;
    float dx = 0.0f, dy = 0.0f;  // target = view point * scale + d
    Vec2 Map(Vec2 p) const { return {p.x * scale + dx, p.y * scale + dy}; }
};

// The smaller ratio wins so that the whole view fits. A 200 x 100 view at the origin shown in a
// 100 x 100 target at (10, 20) gets scale 0.5, dx 10 and dy 20 + (100 - 50) / 2 = 45.
Mapping MappingOf(const CanvasRect& view, const CanvasRect& target) {
    Mapping m;
    // An empty view would divide by zero, so it gets the identity mapping.
    if (view.w <= 0.0f || view.h <= 0.0f) return m;
    m.scale = std::min(target.w / view.w, target.h / view.h);
    // Centred: the spare room of the other axis is shared on both sides.
    m.dx = target.x + (target.w - view.w * m.scale) / 2.0f - view.x * m.scale;
    m.dy = target.y + (target.h - view.h * m.scale) / 2.0f - view.y * m.scale;
    return m;
}

CanvasRect Apply(const Mapping& m, const CanvasRect& r) {
    Vec2 p = m.Map({r.x, r.y});
    return {p.x, p.y, r.w * m.scale, r.h * m.scale};
}

// Rectangles that do not overlap give a zero size, never a negative one; Draw returns early on
// that.
CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Goes down in tree order and looks below any canvas that is disabled or drawn by something else.
void VisitCanvases(GameObject& go, const Camera* camera, const CanvasWalker::Visitor& visit) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    auto* canvas = go.GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->drawingCamera() == camera) {
        CanvasWalker::WalkCanvas(*canvas, visit);
        return;  // its tree is drawn as one
    }
    for (int i = 0; i < go.childCount(); ++i)
        if (GameObject* child = go.GetChild(i)) VisitCanvases(*child, camera, visit);
}

}  // namespace

void CameraImage::Awake() {
    Graphic::Awake();
    raycastTarget = false;
}

CanvasRect CameraImage::MapRect(const CanvasRect& r, const CanvasRect& view,
                                const CanvasRect& target) {
    return Apply(MappingOf(view, target), r);
}

void CameraImage::Draw(DisplayListWriter& out, const UiDrawState& state) {
    Camera* cam = camera.get();
    // drawing_ is set while the camera's canvases draw, so an image that sits in one of them
    // returns here instead of recursing.
    if (!cam || drawing_ || !cam->isActiveAndEnabled()) return;
    RectTransform& rt = rectTransform();
    rt.SyncChain();
    CanvasRect target = rt.CanvasBounds();
    CanvasRect clip = state.clipped ? Intersect(target, state.clip) : target;
    if (clip.w <= 0.0f || clip.h <= 0.0f) return;

    Vec2 canvas = UiScreen::Get().canvasSize();
    // Both sides must be positive: a viewSize of (400, 0) shows the whole canvas.
    Vec2 size = cam->viewSize.x > 0.0f && cam->viewSize.y > 0.0f ? cam->viewSize : canvas;
    Vec2 centre = UiScreen::Get().WorldToCanvas(cam->transform().position());
    CanvasRect view{centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y};
    Mapping m = MappingOf(view, target);

    DrawCommand& background = out.Add();
    background.kind = DrawCommand::Kind::SolidRect;
    // Covers the mapped view, not the whole target, so the spare strips beside it stay unpainted.
    background.rect = Apply(m, view);
    background.color = cam->backgroundColor;
    background.color.a *= state.alpha;
    background.clip = clip;

    // An index, because adding commands can reallocate the list; for the same reason `background`
    // must not be used after the next Add.
    const std::size_t first = out.size();
    drawing_ = true;
    VisitCanvases(*cam->gameObject(), cam, [&](GameObject& go, const UiDrawState& inner) {
        if (inner.alpha <= 0.0f) return;
        UiDrawState s = inner;
        // The inner state comes from the camera's own tree, so this image's fade is multiplied in
        // here.
        s.alpha *= state.alpha;
        go.ForEachComponentOf<Graphic>([&](Graphic& g) {
            if (&g != this && g.enabled()) g.Draw(out, s);
        });
    });
    drawing_ = false;
    // Rotation needs no change, since a uniform scale keeps angles.
    for (std::size_t i = first; i < out.size(); ++i) {
        DrawCommand& cmd = out.At(i);
        cmd.rect = Apply(m, cmd.rect);
        cmd.pivot = m.Map(cmd.pivot);
        // Rounded, but at least 1: size 36 at scale 0.01 would otherwise become 0.
        cmd.fontSize = std::max(1, static_cast<int>(std::lround(cmd.fontSize * m.scale)));
        cmd.tileWidth *= m.scale;
        cmd.tileHeight *= m.scale;
        cmd.sliceScale *= m.scale;
        cmd.clip = cmd.clip.w > 0.0f ? Intersect(Apply(m, cmd.clip), clip) : clip;
    }
}

}  // namespace engine
