/*
 * Switches scenes in two stages: load calls only record a request, and ProcessPendingLoads later
 * carries out at most one through LoadImmediately. That destroys the old roots, installs an empty
 * scene, runs its builder and then tells the sceneLoaded callbacks. Kept objects sit in a second
 * scene that a load does not touch, and UnloadAll empties both.
 */
#include "runtime/SceneManager.h"

#include <algorithm>

#include "log/Debug.h"
#include "runtime/Engine.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_) {
        if (!root->IsDestroying()) out.push_back(root.get());
    }
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->name() == name && !root->IsDestroying()) return root.get();
    }
    return nullptr;
}

// The active scene starts as an empty placeholder, so objects can be created at the root before
// the first load. The negative indexes stay apart from real build indexes.
SceneManager::SceneManager()
    : active_(std::make_unique<Scene>(-1, "")),
      kept_(std::make_unique<Scene>(-2, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its earlier entry.
    std::erase_if(entries_, [buildIndex](const Entry& e) { return e.index == buildIndex; });
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    for (const auto& e : entries_) {
        if (e.index == buildIndex) return &e;
    }
    return nullptr;
}

bool SceneManager::HasScene(int buildIndex) const {
    return FindEntry(buildIndex) != nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered");
        return;
    }
    // A single slot: a later call before the switch overwrites the earlier one.
    pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = buildIndex;
    if (!HasScene(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered");
        // A failed request comes back already done, so code polling isDone does not wait forever;
        // completed is not called for it.
        op->done_ = true;
        op->progress_ = 1.0f;
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only a root can move; the real engine moves the object's root instead.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (root->rootScene_ == kept_.get()) return;
    Scene* from = root->rootScene_;
    if (!from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [root](const auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    // Ownership leaves the list before the erase, which then drops only an empty pointer and not
    // the object.
    std::unique_ptr<GameObject> moved = std::move(*it);
    from->roots_.erase(it);
    moved->rootScene_ = kept_.get();
    kept_->roots_.push_back(std::move(moved));
    GameObject::TreeChanged();
}

void SceneManager::LoadImmediately(int buildIndex) {
    const Entry* entry = FindEntry(buildIndex);
    if (!entry) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered");
        return;
    }
    Engine& engine = Engine::Get();
    // Tear down the old scene's objects first: their OnDestroy runs while the
    // kept objects are still there to be told.
    std::vector<Ref<GameObject>> oldRoots;
    // Handles are collected first because destroying a root changes roots_, and its teardown may
    // take another root with it; such a root then reads null and is skipped.
    for (const auto& root : active_->roots_) oldRoots.emplace_back(root.get());
    for (const auto& ref : oldRoots) {
        if (GameObject* go = ref.get()) engine.DestroyImmediate(go);
    }
    auto scene = std::make_unique<Scene>(entry->index, entry->name);
    // Objects created while building go to the new scene.
    building_ = scene.get();
    active_ = std::move(scene);
    GameObject::TreeChanged();
    Builder builder = entry->builder;  // the builder may register scenes
    if (builder) builder();
    building_ = nullptr;
    // Loops over a copy, so a callback may add or remove entries in sceneLoaded.
    auto callbacks = sceneLoaded;
    for (auto& cb : callbacks) {
        if (cb) cb(*active_);
    }
}

void SceneManager::ProcessPendingLoads() {
    // Background loads: ready after one frame, then wait for activation.
    for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
        auto op = asyncLoads_[i];
        // The first pass sees 0, reports 0.5 and waits; the second sees 1 and moves on to 0.9, the
        // earliest point of activation.
        if (op->framesWaited_++ < 1) {
            op->progress_ = 0.5f;
            continue;
        }
        op->progress_ = 0.9f;
        // A pending plain load goes first; the background load stays queued for a later pass.
        if (!op->allowSceneActivation || pendingLoad_ >= 0) continue;
        // Leaves the queue before loading, since the builder and callbacks may queue loads
        // themselves; op keeps the operation alive.
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
        LoadImmediately(op->sceneIndex_);
        op->progress_ = 1.0f;
        op->done_ = true;
        if (op->completed) op->completed();
        return;  // one scene change per frame
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Cleared before the load, so a LoadScene call made while building is kept for the next
        // pass.
        pendingLoad_ = -1;
        LoadImmediately(index);
    }
}

void SceneManager::UnloadAll() {
    Engine& engine = Engine::Get();
    for (Scene* scene : {active_.get(), kept_.get()}) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& root : scene->roots_) roots.emplace_back(root.get());
        for (const auto& ref : roots) {
            if (GameObject* go = ref.get()) engine.DestroyImmediate(go);
        }
    }
    // Dropped last, so that loads requested during the teardown go too.
    asyncLoads_.clear();
    pendingLoad_ = -1;
}

}  // namespace engine
