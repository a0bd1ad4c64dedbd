// CallbackRoute: how a sandbox network's notifications reach the game. Each
// is posted to the engine and runs on the main thread at the next frame
// boundary; when the settings ask for worker-thread delivery it is first
// handed to a worker thread (started on first use), as a real SDK calls from
// its own threads. That thread posts it on, or, when the game did not ask
// for main-thread delivery, runs it there.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {
class CallbackThread;
}

namespace engine::adsandbox {

class CallbackRoute {
public:
    CallbackRoute();
    // Joins the worker thread; what it still held is dropped.
    ~CallbackRoute();
    CallbackRoute(const CallbackRoute&) = delete;
    CallbackRoute& operator=(const CallbackRoute&) = delete;

    enum class Route { MainThread, WorkerThenMain, WorkerOnly };
    void Send(Route route, std::function<void()> callback);
    // Waits until callbacks handed to the worker thread are posted to the
    // engine (the next frame runs them). True at once when there is none.
    bool WaitForWorker(std::chrono::milliseconds timeout);

private:
    std::unique_ptr<CallbackThread> worker_;
};

}  // namespace engine::adsandbox
