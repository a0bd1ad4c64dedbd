// CallbackThread: a worker thread standing in for an outside service's own
// threads (the sandbox ad networks use one).
// Callbacks handed to it are passed on to the engine's main-thread queue
// (Engine::Post): they still run on the main thread, at a frame boundary.
// A callback handed with `runHere` runs on the worker itself, as an SDK
// that was not asked for main-thread delivery calls its listeners.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Engine;

class CallbackThread {
public:
    // The engine must outlive this thread.
    explicit CallbackThread(Engine& engine);
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Hand(std::function<void()> callback, bool runHere = false);
    // Waits until everything handed so far has been posted (or has run, for
    // those run here); false on timeout.
    bool WaitUntilPosted(std::chrono::milliseconds timeout);

private:
    void Run();

    Engine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable posted_;
    struct Handed {
        std::function<void()> callback;
        bool runHere = false;
    };
    std::deque<Handed> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
