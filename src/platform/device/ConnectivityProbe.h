// ConnectivityProbe: one check of whether the internet can be reached — a
// plain HTTP GET of an address on a worker thread (any answer counts as
// reachable), or, for an empty address, the device's reachability. The
// result is polled from the main thread; nothing is called back.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class ConnectivityProbe {
public:
    static constexpr int TIMEOUT_SECONDS = 2;

    ConnectivityProbe() = default;
    ~ConnectivityProbe();
    ConnectivityProbe(const ConnectivityProbe&) = delete;
    ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

    // Starts a probe unless one is running; false when one was running.
    bool Start(const std::string& address);
    bool running() const { return running_; }
    // The result once the probe has ended (taken once): true when reached.
    std::optional<bool> Poll();

    // "http://host[:port][/path]" or "https://…"; false for anything else.
    static bool ParseAddress(const std::string& address, std::string& origin, std::string& path);

private:
    void Join();

    std::thread worker_;
    std::atomic<int> result_{-1};
    bool running_ = false;
};

}  // namespace engine
