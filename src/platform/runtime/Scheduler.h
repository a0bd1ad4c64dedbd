// Scheduler: work to run later on the main loop — after a delay in game time
// or in real time, on the next frame, or at the end of this frame. Each task
// may belong to an owner object; a task whose owner has been destroyed is
// dropped, never run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/Object.h"

namespace engine {

enum class TimeBase { Scaled, Unscaled };

class Scheduler {
public:
    using TaskId = std::uint64_t;

    TaskId After(float delaySeconds, std::function<void()> action, const Object* owner = nullptr,
                 TimeBase base = TimeBase::Scaled);
    TaskId NextFrame(std::function<void()> action, const Object* owner = nullptr);
    TaskId EndOfFrame(std::function<void()> action, const Object* owner = nullptr);
    void Cancel(TaskId id);
    void CancelOwnedBy(const Object* owner);
    bool IsPending(TaskId id) const;
    std::size_t pendingCount() const { return tasks_.size(); }

    // The frame loop's timer step: runs due timers and next-frame tasks that
    // were queued before this call (work queued while running waits a frame).
    void RunDue(double scaledNow, double unscaledNow, int frame);
    void RunEndOfFrame(int frame);
    void Clear() { tasks_.clear(); }

private:
    enum class Kind { Timer, NextFrame, EndOfFrame };
    struct Task {
        TaskId id;
        Kind kind;
        TimeBase base;
        double due;  // timers: the time at which it runs
        int frame;   // the frame it was queued in
        bool hasOwner;
        WeakObject owner;
        std::function<void()> action;
    };

    TaskId Add(Task task);
    void RunMatching(const std::function<bool(const Task&)>& isDue);

    std::vector<Task> tasks_;
    TaskId nextId_ = 1;
    double scaledNow_ = 0.0;
    double unscaledNow_ = 0.0;
    int frame_ = 0;
};

}  // namespace engine
