// CallbackThread: a worker thread standing in for an outside service's own
// threads (the sandbox ad networks use one).
// Callbacks handed to it are passed on to the engine's main-thread queue
// (Engine::Post) and nothing else: they still run on the main thread, at a
// frame boundary, which is the hand-over the game relies on.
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

    void Hand(std::function<void()> callback);
    // Waits until everything handed so far has been posted; false on timeout.
    bool WaitUntilPosted(std::chrono::milliseconds timeout);

private:
    void Run();

    Engine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
