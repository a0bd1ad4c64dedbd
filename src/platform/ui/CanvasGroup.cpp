/*
 * Answers what the groups around an object allow by walking from it up to the root. Each query
 * hands ForEachGroup a callback that returns false to end the walk early.
 */
#include "ui/CanvasGroup.h"

#include <algorithm>

#include "runtime/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from go upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& go, F&& f) {
    for (const GameObject* p = &go; p; p = p->parent()) {
        if (!p->GetComponent<CanvasGroup>()) continue;
        for (int i = 0; i < p->componentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(p->GetComponentAt(i));
            if (!g || !g->enabled() || g->IsDestroying()) continue;
            if (!f(*g)) return;
            // Also skips later groups on this same object, not just those on its parents.
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& go) {
    float a = 1.0f;
    ForEachGroup(go, [&](CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](CanvasGroup& g) {
        // Plain assignment is enough: the first false ends the walk, so it cannot be overwritten.
        ok = g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](CanvasGroup& g) {
        ok = g.blocksRaycasts;
        return ok;
    });
    return ok;
}

}  // namespace engine
