/*
 * Holds deferred actions in one queue and runs them when the frame loop calls in. The public calls
 * build a task, and Add stamps it with an id and the current frame; RunDue and RunEndOfFrame
 * decide what is due and pass that test to RunMatching, which runs it. Deadlines count from the
 * clock values RunDue last stored.
 */
#include "runtime/Scheduler.h"

#include <algorithm>
#include <tuple>

namespace engine {

Scheduler::TaskId Scheduler::Add(Task task) {
    task.id = nextId_++;
    task.frame = frame_;
    TaskId id = task.id;
    tasks_.push_back(std::move(task));
    return id;
}

Scheduler::TaskId Scheduler::After(float delaySeconds, std::function<void()> action,
                                   const Object* owner, TimeBase base) {
    double now = base == TimeBase::Scaled ? scaledNow_ : unscaledNow_;
    // Zero, negative and NaN delays all become 0, yet RunDue's frame test still holds such a timer
    // until a later frame.
    double delay = delaySeconds > 0.0f ? delaySeconds : 0.0;
    // hasOwner is stored separately because an expired weak reference alone could not tell a dead
    // owner from none.
    return Add(
        {0, Kind::Timer, base, now + delay, 0, owner != nullptr, WeakOf(owner), std::move(action)});
}

Scheduler::TaskId Scheduler::NextFrame(std::function<void()> action, const Object* owner) {
    return Add({0, Kind::NextFrame, TimeBase::Scaled, 0.0, 0, owner != nullptr, WeakOf(owner),
                std::move(action)});
}

Scheduler::TaskId Scheduler::EndOfFrame(std::function<void()> action, const Object* owner) {
    return Add({0, Kind::EndOfFrame, TimeBase::Scaled, 0.0, 0, owner != nullptr, WeakOf(owner),
                std::move(action)});
}

void Scheduler::Cancel(TaskId id) {
    std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
}

void Scheduler::CancelOwnedBy(const Object* owner) {
    if (!owner) return;
    auto cell = owner->cell();
    std::erase_if(tasks_, [&cell](const Task& t) { return t.hasOwner && t.owner.lock() == cell; });
}

bool Scheduler::IsPending(TaskId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
}

void Scheduler::RunMatching(const std::function<bool(const Task&)>& isDue) {
    // Take the due tasks out first: running one may add or cancel others.
    std::vector<Task> due;
    auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                       [&](const Task& t) { return !isDue(t); });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
    tasks_.erase(split, tasks_.end());
    // Frame tasks first, then timers by deadline; ties keep queue order.
    auto key = [](const Task& t) {
        // The two time bases are different clocks, so their deadlines are not compared: a scaled
        // timer due at 9.0 runs before an unscaled one due at 2.0.
        int group = t.kind != Kind::Timer ? 0 : (t.base == TimeBase::Scaled ? 1 : 2);
        return std::tuple(group, t.kind == Kind::Timer ? t.due : 0.0, t.id);
    };
    std::sort(due.begin(), due.end(),
              [&](const Task& a, const Task& b) { return key(a) < key(b); });
    for (auto& task : due) {
        // Tested right before the call, since an earlier action in this batch may have destroyed
        // the owner.
        if (task.hasOwner && !IsAlive(task.owner)) continue;
        task.action();
    }
}

void Scheduler::RunDue(double scaledNow, double unscaledNow, int frame) {
    scaledNow_ = scaledNow;
    unscaledNow_ = unscaledNow;
    frame_ = frame;
    RunMatching([&](const Task& t) {
        switch (t.kind) {
            case Kind::Timer:
                return t.frame < frame &&
                       t.due <= (t.base == TimeBase::Scaled ? scaledNow : unscaledNow);
            case Kind::NextFrame:
                return t.frame < frame;
            case Kind::EndOfFrame:
                return false;
        }
        return false;
    });
}

void Scheduler::RunEndOfFrame(int frame) {
    frame_ = frame;
    // Unlike RunDue, this accepts the current frame: a task queued in frame 7 can run at the end
    // of frame 7.
    RunMatching([&](const Task& t) { return t.kind == Kind::EndOfFrame && t.frame <= frame; });
}

}  // namespace engine
