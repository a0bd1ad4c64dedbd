/*
 * Runs coroutines in steps on the scheduler. Start takes over the sequence, links its promise to a
 * shared CoroutineState and takes the first step at once; a timed or conditional co_await then
 * makes an Awaiter whose await_suspend schedules the next Step. running_ holds the lasting
 * reference to a state and scheduled tasks hold weak ones, so erasing the entry cancels what is
 * pending. Step is where a dead owner, a stop request, an error and the normal end are dealt with.
 */
#include "runtime/CoroutineRunner.h"

#include <string>
#include <vector>

#include "log/Debug.h"

namespace engine {

using Awaiter = Sequence::promise_type::Awaiter;
using NestedAwaiter = Sequence::promise_type::NestedAwaiter;

Awaiter Sequence::promise_type::await_transform(WaitForSeconds w) {
    return Awaiter{Awaiter::Kind::Seconds, w.seconds, {}, state};
}
Awaiter Sequence::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Awaiter{Awaiter::Kind::Realtime, w.seconds, {}, state};
}
Awaiter Sequence::promise_type::await_transform(NextFrame) {
    return Awaiter{Awaiter::Kind::NextFrame, 0, {}, state};
}
Awaiter Sequence::promise_type::await_transform(EndOfFrame) {
    return Awaiter{Awaiter::Kind::EndOfFrame, 0, {}, state};
}
Awaiter Sequence::promise_type::await_transform(WaitUntil w) {
    return Awaiter{Awaiter::Kind::Until, 0, std::move(w.condition), state};
}
NestedAwaiter Sequence::promise_type::await_transform(Sequence&& child) {
    return NestedAwaiter{std::move(child), state};
}
// A named child is moved from just like a temporary, so the variable must not be awaited a second
// time.
NestedAwaiter Sequence::promise_type::await_transform(Sequence& child) {
    return NestedAwaiter{std::move(child), state};
}

namespace {

// Polls a condition once per frame, stepping the sequence once it holds.
void ScheduleUntil(std::weak_ptr<CoroutineState> weak, std::coroutine_handle<> h,
                   std::function<bool()> condition) {
    auto s = weak.lock();
    if (!s) return;
    s->runner->scheduler().NextFrame([weak, h, condition = std::move(condition)]() mutable {
        auto state = weak.lock();
        if (!state) return;
        // The owner is tested before the condition, which may well refer to it.
        if (state->hasOwner && !IsAlive(state->owner)) {
            state->runner->Step(state, h);  // drops it
            return;
        }
        // An empty condition counts as true.
        if (!condition || condition()) {
            state->runner->Step(state, h);
        } else {
            ScheduleUntil(weak, h, std::move(condition));
        }
    });
}

}  // namespace

void Awaiter::await_suspend(std::coroutine_handle<> h) {
    auto s = state.lock();
    if (!s) return;  // not started through a runner: stays suspended until destroyed
    Scheduler& scheduler = s->runner->scheduler();
    std::weak_ptr<CoroutineState> weak = state;
    // h is the coroutine that is waiting, which may be a nested child, while the state belongs to
    // the root.
    auto step = [weak, h] {
        if (auto st = weak.lock()) st->runner->Step(st, h);
    };
    switch (kind) {
        case Kind::Seconds:
            // The owner is passed as null because Step checks it itself and then also removes the
            // entry.
            scheduler.After(seconds, step, nullptr, TimeBase::Scaled);
            break;
        case Kind::Realtime:
            scheduler.After(seconds, step, nullptr, TimeBase::Unscaled);
            break;
        case Kind::NextFrame:
            scheduler.NextFrame(step);
            break;
        case Kind::EndOfFrame:
            scheduler.EndOfFrame(step);
            break;
        case Kind::Until:
            if (condition && condition()) {
                // A condition that already holds still costs a frame, so waiting in a loop cannot
                // spin within one frame.
                scheduler.NextFrame(step);
            } else {
                ScheduleUntil(weak, h, std::move(condition));
            }
            break;
    }
}

int CoroutineRunner::Start(Sequence sequence, const Object* owner) {
    if (!sequence.valid()) return 0;
    auto state = std::make_shared<CoroutineState>();
    state->id = nextId_++;
    state->root = sequence.release();
    state->hasOwner = owner != nullptr;
    state->owner = WeakOf(owner);
    state->runner = this;
    // Must come before the first Step: an await finds the runner through this state and, without
    // it, would stay suspended.
    state->root.promise().state = state;
    running_[state->id] = state;
    int id = state->id;
    Step(state, state->root);
    // The first step may already have finished the sequence; 0 then tells the caller that nothing
    // is left to stop.
    return IsRunning(id) ? id : 0;
}

void CoroutineRunner::Step(const std::shared_ptr<CoroutineState>& state,
                           std::coroutine_handle<> h) {
    if (!running_.count(state->id)) return;
    if (state->stopped || (state->hasOwner && !IsAlive(state->owner))) {
        Finish(state);
        return;
    }
    // While this is set, Stop only marks the sequence, since freeing a frame in the middle of its
    // own execution would be undefined behaviour.
    state->running = true;
    h.resume();
    state->running = false;
    if (state->root.done()) {
        if (auto error = state->root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("sequence ended by an error: ") + e.what());
            } catch (...) {
                Debug::LogError("sequence ended by an unknown error");
            }
        }
        Finish(state);
    } else if (state->stopped) {
        Finish(state);
    }
}

void CoroutineRunner::Finish(const std::shared_ptr<CoroutineState>& state) {
    // The state (and with it the coroutine frame) dies with the last
    // reference; pending scheduler tasks hold only weak ones.
    running_.erase(state->id);
}

void CoroutineRunner::Stop(int id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    if (it->second->running) {
        it->second->stopped = true;  // finished once its current step returns
        return;
    }
    running_.erase(it);
}

void CoroutineRunner::StopOwnedBy(const Object* owner) {
    if (!owner) return;
    // Collected first because Stop can erase from running_, which would break the loop's iterator.
    std::vector<int> ids;
    for (const auto& [id, state] : running_) {
        if (state->hasOwner && state->owner.lock() == owner->cell()) ids.push_back(id);
    }
    for (int id : ids) Stop(id);
}

void CoroutineRunner::StopAll() {
    std::vector<int> ids;
    for (const auto& [id, state] : running_) ids.push_back(id);
    for (int id : ids) Stop(id);
}

bool CoroutineRunner::IsRunning(int id) const {
    return running_.count(id) > 0;
}

}  // namespace engine
