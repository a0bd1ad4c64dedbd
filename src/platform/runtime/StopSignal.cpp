#include "runtime/StopSignal.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

// Lock-free, so the handler may touch it.
std::atomic<bool> requested{false};

void OnStopSignal(int) {
    requested.store(true);
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns EINTR
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::Requested() {
    return requested.load();
}

void StopSignal::Request() {
    requested.store(true);
}

void StopSignal::Reset() {
    requested.store(false);
}

}  // namespace engine
