// Engine: the runtime that owns the scene tree, the frame clock, the
// scheduler, the shared random generators, the device clock and the store,
// and runs the frame loop in a fixed order:
//   main-thread queue and input → Start of new components → Update →
//   timers and sequences → tweens → LateUpdate → scene switch → render →
//   end-of-frame work → deferred destroys → store flush.
// One engine is current at a time (the app's, or a test's); the static
// facades (Time, Random, PlayerPrefs, DeviceClock, Debug) read it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "device/DeviceClock.h"
#include "runtime/CoroutineRunner.h"
#include "runtime/NameIndex.h"
#include "runtime/OutsideRequests.h"
#include "runtime/Random.h"
#include "runtime/SceneManager.h"
#include "runtime/Scheduler.h"
#include "runtime/Time.h"
#include "storage/KeyValueStore.h"

namespace engine {

// The frame steps that engine modules (input, tweens, rendering) plug into.
enum class FramePhase { Input, Tween, Render, EndOfFrame };

struct EngineOptions {
    std::uint32_t seed = 0;  // 0: seed from the device clock
    DeviceClock::Mode clockMode = DeviceClock::Mode::Virtual;
    std::unique_ptr<KeyValueStore> store;  // null: an in-memory store
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine. Game code runs only while one exists.
    static Engine& Get();
    static bool Exists();

    // Loads the first scene (normally 0) at once.
    void Boot(int firstScene = 0);
    // Runs one frame that lasted realDeltaSeconds of real time. A paused
    // engine runs nothing; the first frame after resuming has a zero delta.
    void Step(float realDeltaSeconds);
    // Steps frames at the target frame rate until `seconds` have passed.
    // Stepped frames wait for outside requests in flight (OutsideRequests)
    // and end, quitting the game, at a stop signal.
    void Advance(float seconds);
    void StepFrames(int count);
    float frameInterval() const;

    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocus(bool focused);
    // Runs the quit hooks and the final store flush; the loop should end.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    bool quitting() const { return quitting_; }

    // Work handed over from other threads (service callbacks); run on the
    // main thread at the start of the next frame.
    void Post(std::function<void()> action);

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Deferred destroy at the end of this frame, or after a delay in game time.
    void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys at once (scene unloads, teardown).
    void DestroyImmediate(Object* object);

    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    CoroutineRunner& coroutines() { return coroutines_; }
    SceneManager& scenes() { return scenes_; }
    // Every live game object by name.
    NameIndex& names() { return names_; }
    RandomGenerator& random() { return random_; }
    RandomGenerator& shuffleRandom();
    DeviceClock& clock() { return clock_; }
    KeyValueStore& store() { return *store_; }
    // Shared: a worker thread may end its request after the engine is gone.
    const std::shared_ptr<OutsideRequests>& outsideRequests() const { return outsideRequests_; }
    // Flushes the store now; returns false when the commit failed.
    bool FlushStore();

    // Plug-in singletons remember that they were destroyed at quit.
    void MarkSingletonDestroyed(std::type_index type) { destroyedSingletons_.insert(type); }
    bool WasSingletonDestroyed(std::type_index type) const {
        return destroyedSingletons_.count(type) > 0;
    }

    // Per-engine state of a module that the runtime does not know (tweens,
    // UI event system, audio): made on first use, dies with the engine.
    template <class T>
    T& Module() {
        auto& slot = modules_[&ModuleKey<T>::id];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* FindModule() {
        auto it = modules_.find(&ModuleKey<T>::id);
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Internal: component registration for the frame loop.
    void RegisterComponent(Component* component);

private:
    // One address per module type: a cheaper key than the type's name,
    // which the UI asks for many times a frame.
    template <class T>
    struct ModuleKey {
        static inline const char id = 0;
    };

    // A started component in an Update or LateUpdate walk, with the place it
    // came in, which the walks keep.
    struct Updating {
        std::uint64_t order;
        Ref<Component> component;
    };

    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void JoinUpdateWalks(std::vector<Updating>& started);
    void DropFinishedComponents();
    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* component);
    template <class F>
    void ForEachComponent(F&& f);

    static Engine* current_;

    TimeState time_;
    Scheduler scheduler_;
    CoroutineRunner coroutines_{scheduler_};
    DeviceClock clock_;
    RandomGenerator random_;
    std::unique_ptr<RandomGenerator> shuffleRandom_;
    std::uint32_t seed_ = 0;
    std::unique_ptr<KeyValueStore> store_;
    std::shared_ptr<OutsideRequests> outsideRequests_ = std::make_shared<OutsideRequests>();
    // Before the scenes: their objects leave it as they die.
    NameIndex names_;
    SceneManager scenes_;

    // Every live component, in the order they came (pause, focus, quit); the
    // ones not started yet; and the started ones whose Update and LateUpdate
    // still need calling, in the order they came. Components join the walks
    // when they start, so hidden popups and closed tabs cost nothing there.
    std::vector<Ref<Component>> components_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Updating> updates_;
    std::vector<Updating> lateUpdates_;
    std::vector<Updating> startedInWalk_;  // join the walks when they end
    std::uint64_t registered_ = 0;
    // What the last walk of unstarted_ saw; until one of them changes, no
    // waiting component can have become ready to start.
    bool registeredSinceStarts_ = false;
    std::uint64_t startsTreeVersion_ = 0;
    std::uint64_t startsEnabledVersion_ = 0;
    // Lists change only outside their walks (an Update may step frames).
    int updateWalks_ = 0;
    bool listsNeedCompacting_ = false;
    std::vector<Ref<Object>> pendingDestroys_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    // A deque: hooks added while one runs must not move the running one.
    // Removals during a run only mark the hook; it is erased after the run.
    std::deque<Hook> hooks_;
    int runningPhases_ = 0;
    int nextHookId_ = 1;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::unordered_set<std::type_index> destroyedSingletons_;
    std::unordered_map<const void*, std::shared_ptr<void>> modules_;

    bool paused_ = false;
    bool resumeWithZeroDelta_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool tearingDown_ = false;
};

// Unity-style shortcuts for game code.
inline void Destroy(Object* object, float delaySeconds = 0.0f) {
    Engine::Get().Destroy(object, delaySeconds);
}
inline SceneManager& Scenes() {
    return Engine::Get().scenes();
}
inline void DontDestroyOnLoad(GameObject* object) {
    Engine::Get().scenes().DontDestroyOnLoad(object);
}

}  // namespace engine
