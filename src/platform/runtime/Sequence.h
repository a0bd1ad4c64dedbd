// Sequence: a step-by-step routine written as a C++20 coroutine, for the
// game's timed sequences (matchmaking, judging, reward reveals):
//
//     engine::Sequence Reveal() {
//         co_await engine::WaitForSeconds(0.2f);
//         ShowScore();
//         co_await engine::NextFrame();
//     }
//     component->StartCoroutine(Reveal());
//
// A running sequence belongs to the component that started it; when that
// component is destroyed (or stops it) the sequence is dropped at its current
// step and never resumed. Sequences can await other sequences.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class CoroutineRunner;
struct CoroutineState;

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Set when the sequence is started or awaited; the scheduler resumes
    // through it and checks the owner on every step.
    struct promise_type {
        std::weak_ptr<CoroutineState> state;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Each wait becomes a scheduler task that resumes this frame.
        struct Awaiter;
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(WaitUntil w);
        struct NestedAwaiter;
        NestedAwaiter await_transform(Sequence&& child);
        NestedAwaiter await_transform(Sequence& child);
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle() const { return handle_; }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Sequence::promise_type::Awaiter {
    enum class Kind { Seconds, Realtime, NextFrame, EndOfFrame, Until } kind;
    float seconds = 0.0f;
    std::function<bool()> condition;
    std::weak_ptr<CoroutineState> state;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

struct Sequence::promise_type::NestedAwaiter {
    Sequence child;
    std::weak_ptr<CoroutineState> state;

    bool await_ready() const noexcept { return !child.valid() || child.handle().done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        auto h = child.handle();
        h.promise().continuation = parent;
        h.promise().state = state;
        return h;
    }
    void await_resume() {
        if (child.valid() && child.handle().promise().error)
            std::rethrow_exception(child.handle().promise().error);
    }
};

}  // namespace engine
