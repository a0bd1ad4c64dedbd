#include "ui/LayoutRebuilder.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/ContentSizeFitter.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/SafeArea.h"

namespace engine {

namespace {

template <class T>
T* EnabledComponent(GameObject& go) {
    T* c = go.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Layout changes sizes and anchors only, never the tree, and runs no game
// code, so walking by index is safe.
void Layout(GameObject& go, RectAxis axis) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    if (axis == RectAxis::Horizontal) {
        if (auto* s = EnabledComponent<SafeArea>(go)) s->Apply();
    }
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* child = go.GetChild(i)) Layout(*child, axis);
    }
    if (auto* f = EnabledComponent<ContentSizeFitter>(go)) f->Apply(axis);
    if (auto* g = EnabledComponent<LayoutGroup>(go)) g->Arrange(axis);
}

void Sync(GameObject& go) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    if (auto* rt = go.GetComponent<RectTransform>()) rt->SyncTransform();
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* child = go.GetChild(i)) Sync(*child);
    }
}

}  // namespace

void LayoutRebuilder::RebuildSubtree(GameObject& root) {
    Layout(root, RectAxis::Horizontal);
    Layout(root, RectAxis::Vertical);
    Sync(root);
}

void LayoutRebuilder::RebuildAll(Engine& engine) {
    for (Scene* scene : {&engine.scenes().GetActiveScene(), &engine.scenes().keptScene()}) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            GameObject* root = scene->RootAt(i);
            if (root && !root->IsDestroying()) RebuildSubtree(*root);
        }
    }
}

}  // namespace engine
