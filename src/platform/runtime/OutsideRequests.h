// OutsideRequests: requests to real outside services (an HTTP fetch) that
// are in flight. Their answers come in real time, but a driver that steps
// frames can run game time far ahead of it, past the point where the game
// gives up on the answer. Each request therefore names the game time it
// holds: frames stepped by Engine::StepFrames wait there, in real time,
// until the request has answered or its own real deadline has passed.
// Thread-safe: requests end on their worker threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace engine {

class OutsideRequests {
public:
    using Clock = std::chrono::steady_clock;

    // A request in flight that holds stepped game time (unscaled seconds) at
    // holdAt until End, but never past realDeadline.
    int Begin(double holdAt, Clock::time_point realDeadline);
    // The answer has been handed to the main thread (Engine::Post) first.
    void End(int id);
    // Blocks until no request in flight holds game time before `next`;
    // returns early when a stop signal comes.
    void WaitBefore(double next);
    int inFlight() const;

private:
    struct Request {
        double holdAt;
        Clock::time_point realDeadline;
    };

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::map<int, Request> requests_;
    int nextId_ = 1;
};

}  // namespace engine
