// LayoutPlan: what the layout pass does over the active scene and the kept
// objects, written down as flat lists: per root, the safe areas, size
// fitters and layout groups in the order the pass runs them, and the
// RectTransforms it syncs. Which components take part depends only on the
// tree (objects, their active flags and components), so the lists are
// worked out again only when GameObject::treeVersion changes; most frames
// the pass is a replay of a few components and a check per rect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ContentSizeFitter;
class Engine;
class GameObject;
class LayoutGroup;
class RectTransform;
class SafeArea;

class LayoutPlan {
public:
    explicit LayoutPlan(Engine& engine) : engine_(engine) {}
    static LayoutPlan& Of(Engine& engine);

    // Lays out both scenes, as LayoutRebuilder::RebuildAll.
    void Run();
    // Lays out one subtree by walking it (no plan kept).
    static void RunSubtree(GameObject& root);

private:
    struct Step {
        SafeArea* safeArea = nullptr;
        ContentSizeFitter* fitter = nullptr;
        LayoutGroup* group = nullptr;
    };
    // One root's work. Raw pointers are safe: removing a component or an
    // object changes the tree version before it is deleted, so a stale
    // plan is never replayed.
    struct RootPlan {
        std::vector<Step> steps;
        std::vector<RectTransform*> rects;
    };

    bool Stale() const;
    void Make();
    static void Record(GameObject& go, RootPlan& plan);
    static void Replay(const RootPlan& plan);

    Engine& engine_;
    std::vector<RootPlan> roots_;  // the first used_ are this plan's
    std::size_t used_ = 0;
    std::uint64_t treeVersion_ = 0;
};

}  // namespace engine
