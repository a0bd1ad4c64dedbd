#include "runtime/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "log/Debug.h"
#include "runtime/StopSignal.h"
#include "storage/MemoryStore.h"
#include "storage/PlayerPrefs.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : clock_(options.clockMode),
      store_(options.store ? std::move(options.store) : std::make_unique<MemoryStore>()) {
    if (current_) {
        Debug::LogError("A second engine was created; the newest one becomes current");
    }
    current_ = this;
    if (clock_.mode() == DeviceClock::Mode::Virtual) {
        clock_.SetElapsedSource([this] { return time_.unscaledTime; });
    }
    DeviceClock::Install(&clock_);
    PlayerPrefs::Install(store_.get());
    seed_ = options.seed != 0 ? options.seed : static_cast<std::uint32_t>(clock_.UtcMillis());
    random_.Seed(seed_);
}

Engine::~Engine() {
    tearingDown_ = true;
    quitting_ = true;
    coroutines_.StopAll();
    scenes_.UnloadAll();
    ProcessDestroys();
    scheduler_.Clear();
    hooks_.clear();
    modules_.clear();
    FlushStore();
    PlayerPrefs::Install(nullptr);
    DeviceClock::Install(nullptr);
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) {
        Debug::LogError("No engine is running");
        std::abort();
    }
    return *current_;
}

bool Engine::Exists() {
    return current_ != nullptr;
}

RandomGenerator& Engine::shuffleRandom() {
    // Seeded once, on first use, from the run's seed or the clock.
    if (!shuffleRandom_) shuffleRandom_ = std::make_unique<RandomGenerator>(seed_ ^ 0x9E3779B9u);
    return *shuffleRandom_;
}

void Engine::Boot(int firstScene) {
    scenes_.LoadImmediately(firstScene);
}

float Engine::frameInterval() const {
    int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
    return 1.0f / static_cast<float>(fps);
}

void Engine::Advance(float seconds) {
    float step = frameInterval();
    // Whole frames; a remainder shorter than half a frame is not run.
    int frames = static_cast<int>(seconds / step + 0.5f);
    StepFrames(frames);
}

void Engine::StepFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) {
        outsideRequests_->WaitBefore(time_.unscaledTime + frameInterval());
        if (StopSignal::Requested()) {
            // As at the end of a scripted run: the pause and quit writes, then out.
            SetPaused(true);
            Quit();
            return;
        }
        Step(frameInterval());
    }
}

void Engine::RegisterComponent(Component* component) {
    component->registrationOrder_ = ++registered_;
    components_.emplace_back(component);
    unstarted_.emplace_back(component);
    registeredSinceStarts_ = true;
}

template <class F>
void Engine::ForEachComponent(F&& f) {
    // Snapshot by size: components added during the walk wait a frame.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].get();
        if (c && !c->IsDestroying()) f(*c);
    }
}

void Engine::RunStarts() {
    // A component starts once it is awake, enabled and active: with no new
    // component, no change to the tree and none enabled since the last walk,
    // none of the waiting ones (hidden popups, closed tabs) can be ready.
    const std::uint64_t tree = GameObject::treeVersion();
    const std::uint64_t enabled = Component::enabledVersion();
    if (!registeredSinceStarts_ && tree == startsTreeVersion_ && enabled == startsEnabledVersion_)
        return;
    // Taken before the walk, so that a Start changing things walks again.
    registeredSinceStarts_ = false;
    startsTreeVersion_ = tree;
    startsEnabledVersion_ = enabled;
    // Only the ones still waiting, in the order they came, snapshot by size
    // as in ForEachComponent. The started and the gone leave the list in
    // the same pass; a Start may add more at the end, which wait for the
    // next frame. The started join the update walks in time for this
    // frame's Update.
    std::vector<Updating> started;
    const std::size_t n = unstarted_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i].get();
        if (!c || c->started_) continue;
        if (!c->IsDestroying() && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            started.push_back({c->registrationOrder_, Ref<Component>(c)});
            c->Start();
            continue;
        }
        if (kept != i) unstarted_[kept] = std::move(unstarted_[i]);
        ++kept;
    }
    unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(kept),
                     unstarted_.begin() + static_cast<std::ptrdiff_t>(n));
    if (started.empty()) return;
    if (updateWalks_ > 0) {
        // Stepped from inside an Update: the walk's list must not move.
        for (Updating& u : started) startedInWalk_.push_back(std::move(u));
        return;
    }
    JoinUpdateWalks(started);
}

void Engine::JoinUpdateWalks(std::vector<Updating>& started) {
    // Both sides are in the order the components came: a merge keeps it.
    auto byOrder = [](const Updating& a, const Updating& b) { return a.order < b.order; };
    std::sort(started.begin(), started.end(), byOrder);
    for (std::vector<Updating>* list : {&updates_, &lateUpdates_}) {
        std::vector<Updating> merged;
        merged.reserve(list->size() + started.size());
        std::merge(std::make_move_iterator(list->begin()), std::make_move_iterator(list->end()),
                   started.begin(), started.end(), std::back_inserter(merged), byOrder);
        list->swap(merged);
    }
    started.clear();
}

void Engine::RunUpdates(bool late) {
    std::vector<Updating>& list = late ? lateUpdates_ : updates_;
    // The list holds still during the walk: components started meanwhile (in
    // a frame stepped from an Update) join after it, and the ones that drop
    // out leave at the end of the frame.
    const std::size_t n = list.size();
    ++updateWalks_;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i].component.get();
        if (!c) {
            listsNeedCompacting_ = true;
            continue;
        }
        if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
        // The base hook ran: this type has none, so it leaves the list.
        if (list[i].component && (late ? c->noLateUpdate_ : c->noUpdate_))
            listsNeedCompacting_ = true;
    }
    --updateWalks_;
}

void Engine::DropFinishedComponents() {
    if (updateWalks_ > 0) return;
    if (!startedInWalk_.empty()) JoinUpdateWalks(startedInWalk_);
    if (!listsNeedCompacting_) return;
    listsNeedCompacting_ = false;
    std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
    std::erase_if(updates_,
                  [](const Updating& u) { return !u.component || u.component->noUpdate_; });
    std::erase_if(lateUpdates_,
                  [](const Updating& u) { return !u.component || u.component->noLateUpdate_; });
}

void Engine::RunPhase(FramePhase phase) {
    // Hooks added by a hook run from the next pass on.
    const std::size_t count = hooks_.size();
    ++runningPhases_;
    for (std::size_t i = 0; i < count; ++i) {
        Hook& hook = hooks_[i];
        if (hook.phase == phase && !hook.removed) hook.fn();
    }
    if (--runningPhases_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Engine::Step(float realDeltaSeconds) {
    if (paused_ || quitRequested_) return;
    float real = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
    if (resumeWithZeroDelta_) {
        real = 0.0f;
        resumeWithZeroDelta_ = false;
    }
    time_.frameCount++;
    time_.unscaledDeltaTime = real;
    time_.deltaTime = real * time_.timeScale;
    time_.unscaledTime += real;
    time_.time += time_.deltaTime;

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postMutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
    RunPhase(FramePhase::Input);

    RunStarts();
    RunUpdates(false);
    scheduler_.RunDue(time_.time, time_.unscaledTime, time_.frameCount);
    RunPhase(FramePhase::Tween);
    RunUpdates(true);
    scenes_.ProcessPendingLoads();
    RunPhase(FramePhase::Render);
    scheduler_.RunEndOfFrame(time_.frameCount);
    RunPhase(FramePhase::EndOfFrame);
    ProcessDestroys();
    DropFinishedComponents();
    store_->EndFrame();
}

bool Engine::FlushStore() {
    if (!store_->HasPendingWrites()) return true;
    return store_->Flush();
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ForEachComponent([paused](Component& c) {
        if (c.awoken_) c.OnApplicationPause(paused);
    });
    store_->SetWriteThrough(paused);
    if (paused) {
        FlushStore();
    } else {
        resumeWithZeroDelta_ = true;
    }
}

void Engine::SetFocus(bool focused) {
    ForEachComponent([focused](Component& c) {
        if (c.awoken_) c.OnApplicationFocus(focused);
    });
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    ForEachComponent([](Component& c) {
        if (c.awoken_) c.OnApplicationQuit();
    });
    FlushStore();
    quitRequested_ = true;
}

void Engine::Post(std::function<void()> action) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(action));
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    if (runningPhases_ > 0) {
        for (Hook& h : hooks_) {
            if (h.id == id) h.removed = true;
        }
        return;
    }
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroying()) return;
    if (delaySeconds > 0.0f) {
        Ref<Object> ref(object);
        scheduler_.After(delaySeconds, [this, ref] {
            if (Object* o = ref.get()) Destroy(o, 0.0f);
        });
        return;
    }
    // The whole subtree stops updating and drops out of lookups at once.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->ForEachInSubtree([](GameObject& g) {
            g.destroying_ = true;
            for (const auto& c : g.components_) c->destroying_ = true;
        });
    }
    object->destroying_ = true;
    GameObject::TreeChanged();
    pendingDestroys_.emplace_back(object);
}

void Engine::ProcessDestroys() {
    // OnDestroy may destroy more; keep going until the queue is empty.
    for (int round = 0; round < 64 && !pendingDestroys_.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroys_);
        for (const auto& ref : batch) {
            if (Object* o = ref.get()) DestroyNow(o);
        }
    }
}

void Engine::DestroyImmediate(Object* object) {
    if (!object) return;
    object->destroying_ = true;
    GameObject::TreeChanged();
    DestroyNow(object);
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

void Engine::DestroyComponentNow(Component* component) {
    listsNeedCompacting_ = true;
    Ref<Component> ref(component);
    component->destroying_ = true;
    GameObject::TreeChanged();
    component->DeactivateHooks();
    if (ref && component->awoken_) component->OnDestroy();
    if (!ref) return;
    coroutines_.StopOwnedBy(component);
    scheduler_.CancelOwnedBy(component);
    GameObject* go = component->gameObject_;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        component->Release();
        // Out of the list before it dies, so no lookup can find it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        go->ForgetLookups();
        GameObject::TreeChanged();
    }
}

void Engine::DestroyGameObjectNow(GameObject* go) {
    listsNeedCompacting_ = true;
    Ref<GameObject> ref(go);
    // Everything in the subtree is going: mark it first so lookups skip it.
    std::vector<Ref<GameObject>> subtree;
    go->ForEachInSubtree([&](GameObject& g) {
        g.destroying_ = true;
        subtree.emplace_back(&g);
    });
    GameObject::TreeChanged();
    std::vector<Ref<Component>> components;
    for (const auto& r : subtree) {
        if (GameObject* g = r.get()) {
            for (const auto& c : g->components_) {
                c->destroying_ = true;
                components.emplace_back(c.get());
            }
        }
    }
    for (const auto& r : components) {
        if (Component* c = r.get()) c->DeactivateHooks();
    }
    for (const auto& r : components) {
        Component* c = r.get();
        if (c && c->awoken_) c->OnDestroy();
    }
    for (const auto& r : components) {
        if (Component* c = r.get()) {
            coroutines_.StopOwnedBy(c);
            scheduler_.CancelOwnedBy(c);
        }
    }
    if (!ref) return;
    // Handles read null from here on, for the whole subtree.
    for (const auto& r : components) {
        if (Component* c = r.get()) c->Release();
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        if (GameObject* g = it->get()) {
            scheduler_.CancelOwnedBy(g);
            g->Release();
        }
    }
    std::unique_ptr<GameObject> owned = go->parent_ || go->rootScene_ ? go->Detach() : nullptr;
    // `owned` deletes the subtree here.
}

}  // namespace engine
