// CoroutineRunner: keeps the running sequences and steps them through the
// scheduler. A sequence whose owner is gone, or that was stopped, has its
// coroutine frame destroyed instead of resumed.
#pragma once

#include <map>
#include <memory>

#include "runtime/Object.h"
#include "runtime/Scheduler.h"
#include "runtime/Sequence.h"

namespace engine {

class CoroutineRunner;

struct CoroutineState {
    int id = 0;
    Sequence::Handle root;
    bool hasOwner = false;
    WeakObject owner;
    CoroutineRunner* runner = nullptr;
    bool running = false;  // inside resume(): stopping must wait until it returns
    bool stopped = false;

    CoroutineState() = default;
    CoroutineState(const CoroutineState&) = delete;
    CoroutineState& operator=(const CoroutineState&) = delete;
    ~CoroutineState() {
        if (root) root.destroy();
    }
};

class CoroutineRunner {
public:
    explicit CoroutineRunner(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~CoroutineRunner() { StopAll(); }

    // Runs the sequence at once up to its first wait. Returns its id, or 0
    // when the sequence was empty or finished without waiting.
    int Start(Sequence sequence, const Object* owner);
    void Stop(int id);
    void StopOwnedBy(const Object* owner);
    void StopAll();
    bool IsRunning(int id) const;
    std::size_t runningCount() const { return running_.size(); }

    Scheduler& scheduler() { return scheduler_; }
    // Resumes h (the innermost waiting frame of state's sequence).
    void Step(const std::shared_ptr<CoroutineState>& state, std::coroutine_handle<> h);

private:
    void Finish(const std::shared_ptr<CoroutineState>& state);

    Scheduler& scheduler_;
    std::map<int, std::shared_ptr<CoroutineState>> running_;
    int nextId_ = 1;
};

}  // namespace engine
