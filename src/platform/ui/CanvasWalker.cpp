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

bool IsOn(const Component* c) { return c && c->enabled() && !c->IsDestroying(); }

void ApplyGroups(const GameObject& go, UiDrawState& state) {
    for (int i = 0; i < go.componentCount(); ++i) {
        auto* g = dynamic_cast<CanvasGroup*>(go.GetComponentAt(i));
        if (!IsOn(g)) continue;
        float a = std::clamp(g->alpha, 0.0f, 1.0f);
        if (g->ignoreParentGroups) {
            state.alpha = a;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= a;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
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
        r = {left, top, right - left, bottom - top};
    }
    state.clip = r;
    state.clipped = true;
    return r.w > 0.0f && r.h > 0.0f;
}

// Nothing in the walk runs game code (graphics only describe themselves), so
// the tree cannot change under it; the index loop still re-reads the count.
void VisitNode(GameObject& go, UiDrawState state, bool isCanvasStart, const CanvasWalker::Visitor& visit) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    if (!isCanvasStart) {
        if (auto* c = go.GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            if (c->overrideSorting) return;  // drawn at its own place in the order
        }
    }
    ApplyGroups(go, state);
    if (!ApplyClip(go, state)) return;
    visit(go, state);
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* child = go.GetChild(i)) VisitNode(*child, state, false, visit);
    }
}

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
    auto viewportOf = [](const ScrollRect* s) -> const GameObject* {
        RectTransform* v = s->viewport.get();
        return v ? v->gameObject() : s->gameObject();
    };
    if (auto* s = go.GetComponent<ScrollRect>(); IsOn(s) && viewportOf(s) == &go) return true;
    if (go.parent()) {
        if (auto* s = go.parent()->GetComponent<ScrollRect>(); IsOn(s) && viewportOf(s) == &go) return true;
    }
    return false;
}

UiDrawState CanvasWalker::StateAbove(const GameObject& go) {
    std::vector<const GameObject*> chain;
    for (const GameObject* p = go.parent(); p; p = p->parent()) chain.push_back(p);
    UiDrawState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ApplyGroups(**it, state);
        ApplyClip(**it, state);
    }
    return state;
}

std::vector<Canvas*> CanvasWalker::CanvasesInDrawingOrder(Engine& engine) {
    struct Entry {
        Canvas* canvas;
        int group;  // 0: camera, 1: overlay
        float depth;
        int order;
        std::size_t seen;
    };
    std::vector<Entry> found;
    auto collect = [&](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (!root || !root->activeSelf() || root->IsDestroying()) continue;
            for (Canvas* c : root->GetComponentsInChildren<Canvas>()) {
                if (!IsOn(c) || !c->drawsSeparately() || HiddenByAncestorCanvas(*c->gameObject())) continue;
                Camera* cam = c->drawingCamera();
                if (cam && !cam->isActiveAndEnabled()) continue;  // its camera is off: nothing draws it
                found.push_back({c, cam ? 0 : 1, cam ? cam->depth : 0.0f, c->sortingOrder, found.size()});
            }
        }
    };
    collect(engine.scenes().GetActiveScene());
    collect(engine.scenes().keptScene());
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    std::vector<Canvas*> out;
    out.reserve(found.size());
    for (const Entry& e : found) out.push_back(e.canvas);
    return out;
}

void CanvasWalker::Walk(Engine& engine, const Visitor& visit) {
    for (Canvas* canvas : CanvasesInDrawingOrder(engine)) {
        GameObject& go = *canvas->gameObject();
        VisitNode(go, StateAbove(go), true, visit);
    }
}

}  // namespace engine
