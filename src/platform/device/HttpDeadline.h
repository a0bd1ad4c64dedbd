// HttpDeadline: holds one HTTP exchange to a deadline in wall time. The HTTP
// library's time-outs hold for each read only, so a server that sends its
// headers a byte at a time, or never ends a chunk line, would keep a request
// (and the quit that waits for it) alive for ever. From the deadline on, a
// watcher thread stops the client again and again until the request returns.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace httplib {
class Client;
}

namespace engine {

class HttpDeadline {
public:
    using Clock = std::chrono::steady_clock;

    HttpDeadline(httplib::Client& client, Clock::time_point deadline);
    // Returns only once the watcher has let go of the client.
    ~HttpDeadline();
    HttpDeadline(const HttpDeadline&) = delete;
    HttpDeadline& operator=(const HttpDeadline&) = delete;

    // Whether the deadline passed before the exchange was over.
    bool expired() const;
    // Call when the request has returned.
    void Done();

private:
    void Watch();

    httplib::Client& client_;
    const Clock::time_point deadline_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool expired_ = false;
    std::thread watcher_;
};

}  // namespace engine
