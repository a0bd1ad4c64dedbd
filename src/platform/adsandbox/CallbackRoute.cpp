/*
 * Sends a callback straight to the engine's queue or through the worker, which a flag tells
 * whether to run it itself.
 */
#include "adsandbox/CallbackRoute.h"

#include "runtime/CallbackThread.h"
#include "runtime/Engine.h"

namespace engine::adsandbox {

CallbackRoute::CallbackRoute() = default;

// Defined here, where CallbackThread is complete, as the unique_ptr's deleter needs.
CallbackRoute::~CallbackRoute() = default;

void CallbackRoute::Send(Route route, std::function<void()> callback) {
    if (route != Route::MainThread) {
        if (!worker_) worker_ = std::make_unique<CallbackThread>(Engine::Get());
        worker_->Hand(std::move(callback), route == Route::WorkerOnly);
        return;
    }
    Engine::Get().Post(std::move(callback));
}

bool CallbackRoute::WaitForWorker(std::chrono::milliseconds timeout) {
    return !worker_ || worker_->WaitUntilPosted(timeout);
}

}  // namespace engine::adsandbox
