#include "ui/LayoutPlan.h"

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

// The walking pass, for subtrees laid out on their own. Layout changes sizes
// and anchors only, never the tree, and runs no game code, so walking by
// index is safe.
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

LayoutPlan& LayoutPlan::Of(Engine& engine) {
    return engine.Module<LayoutPlan>();
}

void LayoutPlan::RunSubtree(GameObject& root) {
    Layout(root, RectAxis::Horizontal);
    Layout(root, RectAxis::Vertical);
    Sync(root);
}

bool LayoutPlan::Stale() const {
    return treeVersion_ != GameObject::treeVersion();
}

void LayoutPlan::Record(GameObject& go, RootPlan& plan) {
    // The same visiting order as Layout: a safe area before its children,
    // a fitter and a group after them. Whether each is enabled is asked at
    // replay, as enabling one does not change the tree. Reordering siblings
    // does not change it either, and needs no new plan: sibling subtrees lay
    // out independently, and a group reads its children's order as it
    // arranges them.
    if (!go.activeSelf() || go.IsDestroying()) return;
    if (auto* s = go.GetComponent<SafeArea>()) plan.steps.push_back({s, nullptr, nullptr});
    if (auto* rt = go.GetComponent<RectTransform>()) plan.rects.push_back(rt);
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* child = go.GetChild(i)) Record(*child, plan);
    }
    auto* f = go.GetComponent<ContentSizeFitter>();
    auto* g = go.GetComponent<LayoutGroup>();
    if (f || g) plan.steps.push_back({nullptr, f, g});
}

void LayoutPlan::Make() {
    // The lists keep their storage from one plan to the next: a screen
    // being built changes the tree between most passes.
    used_ = 0;
    for (Scene* scene : {&engine_.scenes().GetActiveScene(), &engine_.scenes().keptScene()}) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            GameObject* root = scene->RootAt(i);
            if (!root || root->IsDestroying()) continue;
            if (used_ == roots_.size()) roots_.emplace_back();
            RootPlan& plan = roots_[used_];
            plan.steps.clear();
            plan.rects.clear();
            Record(*root, plan);
            if (!plan.steps.empty() || !plan.rects.empty()) ++used_;
        }
    }
    treeVersion_ = GameObject::treeVersion();
}

void LayoutPlan::Replay(const RootPlan& plan) {
    for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
        for (const Step& step : plan.steps) {
            if (step.safeArea) {
                if (axis == RectAxis::Horizontal && step.safeArea->enabled())
                    step.safeArea->Apply();
                continue;
            }
            if (step.fitter && step.fitter->enabled()) step.fitter->Apply(axis);
            if (step.group && step.group->enabled()) step.group->Arrange(axis);
        }
    }
    for (RectTransform* rt : plan.rects) rt->SyncTransform();
}

void LayoutPlan::Run() {
    if (Stale()) Make();
    for (std::size_t i = 0; i < used_; ++i) Replay(roots_[i]);
}

}  // namespace engine
