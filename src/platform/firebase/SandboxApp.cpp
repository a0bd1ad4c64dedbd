#include "firebase/SandboxApp.h"

#include "firebase/Delivery.h"

namespace engine::firebase {

void SandboxApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The status is the one set when the check was asked for.
    DeliverAfter(latency_, [done = std::move(done), status = status_] { done(status); });
}

}  // namespace engine::firebase
