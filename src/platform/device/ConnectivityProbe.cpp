/*
 * Runs at most one reachability check at a time. Start either settles the answer at once or leaves
 * it to a worker thread, and Poll hands it out once and frees the probe for the next Start. The
 * worker reports through the atomic result_ alone, while running_ is not guarded, so Start and
 * Poll belong on one thread.
 */
#include "device/ConnectivityProbe.h"

#include <httplib.h>

#include "device/Device.h"
#include "device/HttpDeadline.h"

namespace engine {

ConnectivityProbe::~ConnectivityProbe() {
    Join();
}

void ConnectivityProbe::Join() {
    if (worker_.joinable()) worker_.join();
}

bool ConnectivityProbe::ParseAddress(const std::string& address, std::string& origin,
                                     std::string& path) {
    std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return false;
    const std::string scheme = address.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return false;
    std::size_t hostStart = schemeEnd + 3;
    std::size_t slash = address.find('/', hostStart);
    origin = address.substr(0, slash);
    path = slash == std::string::npos ? "/" : address.substr(slash);
    return origin.size() > hostStart;
}

bool ConnectivityProbe::Start(const std::string& address) {
    if (running_) return false;
    Join();
    running_ = true;
    // Back to pending before the worker exists, or Poll could take the previous answer.
    result_ = -1;
    if (address.empty()) {
        result_ = Device::IsInternetReachable() ? 1 : 0;
        return true;
    }
    std::string origin, path;
    if (!ParseAddress(address, origin, path)) {
        result_ = 0;
        return true;
    }
    worker_ = std::thread([this, origin, path] {
        bool reached = false;
        try {
            httplib::Client client(origin);
            client.set_connection_timeout(TIMEOUT_SECONDS, 0);
            client.set_read_timeout(TIMEOUT_SECONDS, 0);
            client.set_follow_location(false);
            // The time-outs above hold per read only; a server that trickles
            // its answer would keep the probe, and the quit that joins it, alive.
            HttpDeadline deadline(
                client, HttpDeadline::Clock::now() + std::chrono::seconds(TIMEOUT_SECONDS));
            auto response = client.Get(path);
            deadline.Done();
            reached = static_cast<bool>(response) && !deadline.expired();
        } catch (...) {
            // An exception that left the thread function would end the program.
            reached = false;
        }
        result_ = reached ? 1 : 0;
    });
    return true;
}

std::optional<bool> ConnectivityProbe::Poll() {
    if (!running_) return std::nullopt;
    const int value = result_.load();
    if (value < 0) return std::nullopt;
    Join();
    running_ = false;
    return value == 1;
}

}  // namespace engine
