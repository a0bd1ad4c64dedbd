// SceneManager: the game's scenes by build index (0..4), each built by a
// registered builder function. A load replaces the active scene at the
// frame's scene-switch step; a background load can hold its activation back
// until the game allows it. Objects marked DontDestroyOnLoad live in a kept
// scene that survives every load.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The root at i, or null past the end; walks that must not allocate use
    // it with rootCount() (a root may be on its way out: check IsDestroying).
    GameObject* RootAt(int i) const {
        return i >= 0 && i < rootCount() ? roots_[static_cast<std::size_t>(i)].get() : nullptr;
    }
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of a background scene load. `progress` stops at 0.9 while the
// activation is held back; `isDone` turns true once the scene is active.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class SceneManager;
    int sceneIndex_ = 0;
    int framesWaited_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();

    void Register(int buildIndex, std::string name, Builder builder);
    bool HasScene(int buildIndex) const;
    int sceneCount() const { return static_cast<int>(entries_.size()); }

    // Replaces the active scene at this frame's scene-switch step. An index
    // with no scene registered logs an error and changes nothing.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene& GetActiveScene() { return *active_; }
    const Scene& GetActiveScene() const { return *active_; }
    // The scene new root objects go to (the one being built during a load).
    Scene& SceneForNewObjects() { return building_ ? *building_ : *active_; }
    Scene& keptScene() { return *kept_; }
    bool IsSceneLoaded(int buildIndex) const { return active_->buildIndex() == buildIndex; }

    void DontDestroyOnLoad(GameObject* object);

    // Called after a scene became active, with that scene.
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    // Engine steps: builds the first scene at once; performs pending loads.
    void LoadImmediately(int buildIndex);
    void ProcessPendingLoads();
    // Destroys every object of the active and kept scenes (end of the run).
    void UnloadAll();

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* FindEntry(int buildIndex) const;

    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    Scene* building_ = nullptr;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

}  // namespace engine
