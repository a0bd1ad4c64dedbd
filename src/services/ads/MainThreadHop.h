// MainThreadHop: wraps the handlers an ad SDK calls so that each runs on the
// game's main thread. A call made on the main thread runs at once; one made
// on an SDK thread is posted to the engine and runs at the next frame
// boundary, with copies of its arguments. Nothing is dropped for the thread
// it came on. Made on the main thread (it remembers which one that is).
#pragma once

#include <thread>
#include <type_traits>
#include <utility>

#include "runtime/Engine.h"

class MainThreadHop {
public:
    MainThreadHop() : main_(std::this_thread::get_id()) {}

    bool OnMainThread() const { return std::this_thread::get_id() == main_; }

    template <class F>
    auto Wrap(F handler) const {
        return [main = main_, handler = std::move(handler)](auto&&... args) {
            if (std::this_thread::get_id() == main) {
                handler(std::forward<decltype(args)>(args)...);
                return;
            }
            engine::Engine::Get().Post(
                [handler, ... copies = std::decay_t<decltype(args)>(std::forward<decltype(args)>(
                              args))]() mutable { handler(copies...); });
        };
    }

private:
    std::thread::id main_;
};
