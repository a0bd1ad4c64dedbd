#include "runtime/OutsideRequests.h"

#include "runtime/StopSignal.h"

namespace engine {

namespace {

// A request that overstays its own deadline (a bug, or a clock jump) stops
// holding the game a little later all the same.
constexpr auto DEADLINE_SLACK = std::chrono::milliseconds(500);
// How often a wait looks at the stop signal.
constexpr auto STOP_POLL = std::chrono::milliseconds(50);

}  // namespace

int OutsideRequests::Begin(double holdAt, Clock::time_point realDeadline) {
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    requests_[id] = {holdAt, realDeadline};
    return id;
}

void OutsideRequests::End(int id) {
    {
        std::lock_guard lock(mutex_);
        requests_.erase(id);
    }
    ended_.notify_all();
}

void OutsideRequests::WaitBefore(double next) {
    std::unique_lock lock(mutex_);
    while (!StopSignal::Requested()) {
        const auto now = Clock::now();
        bool holding = false;
        for (auto it = requests_.begin(); it != requests_.end();) {
            if (now >= it->second.realDeadline + DEADLINE_SLACK) {
                it = requests_.erase(it);
                continue;
            }
            holding = holding || it->second.holdAt < next;
            ++it;
        }
        if (!holding) return;
        ended_.wait_for(lock, STOP_POLL);
    }
}

int OutsideRequests::inFlight() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

}  // namespace engine
