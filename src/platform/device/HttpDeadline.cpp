#include "device/HttpDeadline.h"

#include <httplib.h>

namespace engine {

HttpDeadline::HttpDeadline(httplib::Client& client, Clock::time_point deadline)
    : client_(client), deadline_(deadline), watcher_([this] { Watch(); }) {}

HttpDeadline::~HttpDeadline() {
    Done();
    watcher_.join();
}

bool HttpDeadline::expired() const {
    std::lock_guard lock(mutex_);
    return expired_;
}

void HttpDeadline::Done() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
}

void HttpDeadline::Watch() {
    std::unique_lock lock(mutex_);
    if (wake_.wait_until(lock, deadline_, [this] { return done_; })) return;
    expired_ = true;
    // Stopping shuts the socket of the request in flight; a request that was
    // still connecting has none yet, so keep at it until the request is over.
    while (!done_) {
        lock.unlock();
        client_.stop();
        lock.lock();
        wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
    }
}

}  // namespace engine
