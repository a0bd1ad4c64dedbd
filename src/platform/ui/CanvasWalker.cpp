/*
 * Turns the scene trees into a sequence of visits in drawing order. CollectCanvases gathers and
 * sorts the canvases that draw on their own, StateAbove works out what each inherits from its
 * ancestors, and VisitNode then goes down the tree. The state is passed by value, so what one
 * branch does to alpha or clip never reaches its siblings. An object is visited before its
 * children, which puts children on top.
 */
#include "ui/CanvasWalker.h"

#include <algorithm>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace engine {

namespace {

bool IsOn(const Component* c) {
    return c && c->enabled() && !c->IsDestroying();
}

// With an inherited alpha of 0.5, a group at 0.8 gives 0.4; if it ignores its parents, the
// inherited values are replaced and the result is 0.8.
void ApplyGroups(const GameObject& go, UiDrawState& state) {
    go.ForEachComponentOf<CanvasGroup>([&](const CanvasGroup& g) {
        if (!g.enabled()) return;
        float a = std::clamp(g.alpha, 0.0f, 1.0f);
        if (g.ignoreParentGroups) {
            state.alpha = a;
            state.blocksRaycasts = g.blocksRaycasts;
        } else {
            state.alpha *= a;
            state.blocksRaycasts = state.blocksRaycasts && g.blocksRaycasts;
        }
    });
}

// Narrows the clip to go's rect; false when nothing is left to show.
bool ApplyClip(const GameObject& go, UiDrawState& state) {
    if (!CanvasWalker::ClipsChildren(go)) return true;
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return true;
    CanvasRect r = rt->CanvasBounds();
    if (state.clipped) {
        float left = std::max(r.x, state.clip.x), top = std::max(r.y, state.clip.y);
        float right = std::min(r.x + r.w, state.clip.x + state.clip.w);
        float bottom = std::min(r.y + r.h, state.clip.y + state.clip.h);
        // The size can come out negative when the two do not overlap, which is why the result
        // below is tested with > 0.
        r = {left, top, right - left, bottom - top};
    }
    state.clip = r;
    state.clipped = true;
    return r.w > 0.0f && r.h > 0.0f;
}

// Nothing in the walk runs game code (graphics only describe themselves), so
// the tree cannot change under it; the index loop still re-reads the count.
void VisitNode(GameObject& go, UiDrawState state, bool isCanvasStart,
               const CanvasWalker::Visitor& visit) {
    // activeSelf is enough here because the walk stops at an inactive parent.
    if (!go.activeSelf() || go.IsDestroying()) return;
    // The starting canvas skips these tests; otherwise a nested canvas with overrideSorting would
    // return at once and never be drawn.
    if (!isCanvasStart) {
        if (auto* c = go.GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            if (c->overrideSorting) return;  // drawn at its own place in the order
        }
    }
    // Groups and clip go in before the visit, so the visitor sees the object's own alpha and clip
    // too. When the clip leaves nothing, the object is skipped along with its children.
    ApplyGroups(go, state);
    if (!ApplyClip(go, state)) return;
    visit(go, state);
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* child = go.GetChild(i)) VisitNode(*child, state, false, visit);
    }
}

// A canvas with overrideSorting is collected directly, not reached through its parents, so a
// disabled canvas above it has to be looked for separately.
bool HiddenByAncestorCanvas(const GameObject& go) {
    for (const GameObject* p = go.parent(); p; p = p->parent()) {
        auto* c = p->GetComponent<Canvas>();
        if (c && !c->enabled()) return true;
    }
    return false;
}

}  // namespace

bool CanvasWalker::ClipsChildren(const GameObject& go) {
    if (IsOn(go.GetComponent<RectMask>())) return true;
    // Without a viewport set, the scroll view's own object does the clipping.
    auto viewportOf = [](const ScrollRect* s) -> const GameObject* {
        RectTransform* v = s->viewport.get();
        return v ? v->gameObject() : s->gameObject();
    };
    if (auto* s = go.GetComponent<ScrollRect>(); IsOn(s) && viewportOf(s) == &go) return true;
    // The viewport may also be a direct child of the scroll view, so the parent's ScrollRect is
    // asked as well.
    if (go.parent()) {
        if (auto* s = go.parent()->GetComponent<ScrollRect>(); IsOn(s) && viewportOf(s) == &go)
            return true;
    }
    return false;
}

namespace {

// Recurses to the root first so that groups apply from the outermost inwards; a group that ignores
// its parents can then replace everything gathered above it.
void ApplyAncestors(const GameObject* go, UiDrawState& state) {
    if (!go) return;
    ApplyAncestors(go->parent(), state);
    ApplyGroups(*go, state);
    ApplyClip(*go, state);
}

struct CanvasEntry {
    Canvas* canvas;
    int group;  // 0: camera, 1: overlay
    float depth;
    int order;
    std::size_t seen;
};

// The canvases that draw, in drawing order, into `out` (kept by the caller
// so that a frame allocates nothing).
void CollectCanvases(Engine& engine, std::vector<CanvasEntry>& found, std::vector<Canvas*>& out) {
    found.clear();
    out.clear();
    auto collect = [&](Scene& scene) {
        for (int i = 0; i < scene.rootCount(); ++i) {
            GameObject* root = scene.RootAt(i);
            if (!root || !root->activeSelf() || root->IsDestroying()) continue;
            root->ForEachInSubtree([&](GameObject& go) {
                if (!go.activeInHierarchy()) return;
                go.ForEachComponentOf<Canvas>([&](Canvas& c) {
                    if (!c.enabled() || !c.drawsSeparately() ||
                        HiddenByAncestorCanvas(*c.gameObject()))
                        return;
                    // Null also for a camera-mode canvas whose camera is gone, which therefore
                    // sorts with the overlays.
                    Camera* cam = c.drawingCamera();
                    if (cam && (!cam->isActiveAndEnabled() || cam->rendersToTarget))
                        return;  // its camera is off, or draws into a target
                    found.push_back(
                        {&c, cam ? 0 : 1, cam ? cam->depth : 0.0f, c.sortingOrder, found.size()});
                });
            });
        }
    };
    // The active scene goes first, so its canvases get the lower `seen` numbers and win ties by
    // being drawn below the kept ones.
    collect(engine.scenes().GetActiveScene());
    collect(engine.scenes().keptScene());
    // Ties keep the tree's order (`seen`); std::sort, unlike stable_sort,
    // needs no buffer.
    std::sort(found.begin(), found.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        // Depth outranks sortingOrder: a canvas at depth -1 with order 5 draws before one at depth
        // 0 with order 0.
        if (a.group != b.group) return a.group < b.group;
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.seen < b.seen;
    });
    for (const CanvasEntry& e : found) out.push_back(e.canvas);
}

}  // namespace

// Starts at the parent because VisitNode applies go's own groups; counting them here too would
// turn an alpha of 0.5 into 0.25.
UiDrawState CanvasWalker::StateAbove(const GameObject& go) {
    UiDrawState state;
    ApplyAncestors(go.parent(), state);
    return state;
}

std::vector<Canvas*> CanvasWalker::CanvasesInDrawingOrder(Engine& engine) {
    std::vector<CanvasEntry> found;
    std::vector<Canvas*> out;
    CollectCanvases(engine, found, out);
    return out;
}

// Does not check that the canvas is enabled; the caller does. It leaves Walk's static lists alone,
// so it can be called from inside a visit.
void CanvasWalker::WalkCanvas(Canvas& canvas, const Visitor& visit) {
    GameObject& go = *canvas.gameObject();
    VisitNode(go, StateAbove(go), true, visit);
}

void CanvasWalker::Walk(Engine& engine, const Visitor& visit) {
    // Kept between frames; the walk runs no game code, so it never nests.
    static std::vector<CanvasEntry> found;
    static std::vector<Canvas*> canvases;
    CollectCanvases(engine, found, canvases);
    for (Canvas* canvas : canvases) {
        GameObject& go = *canvas->gameObject();
        VisitNode(go, StateAbove(go), true, visit);
    }
}

}  // namespace engine
