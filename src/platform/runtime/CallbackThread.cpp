/*
 * Passes queued callbacks through one worker, in the order handed, with the queue and flags under
 * one mutex. Destruction sets stop_, wakes the worker and joins it, so a callback already running
 * is finished first.
 */
#include "runtime/CallbackThread.h"

#include "runtime/Engine.h"

namespace engine {

// thread_ is declared last, so the queue, mutex and flags exist before Run can touch them.
CallbackThread::CallbackThread(Engine& engine) : engine_(engine), thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackThread::Hand(std::function<void()> callback, bool runHere) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(callback), runHere});
    }
    wake_.notify_one();
}

bool CallbackThread::WaitUntilPosted(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Whatever is still queued at shutdown is dropped: its targets are going.
        if (stop_) return;
        Handed handed = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked so that a callback can call Hand without deadlocking; busy_ keeps
        // WaitUntilPosted waiting meanwhile.
        lock.unlock();
        if (handed.runHere) {
            handed.callback();
        } else {
            engine_.Post(std::move(handed.callback));
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) posted_.notify_all();
    }
}

}  // namespace engine
