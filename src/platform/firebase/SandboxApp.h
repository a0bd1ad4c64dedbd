// SandboxApp: the stand-in for the services' app. Its dependency check
// answers the status set in the sandbox settings (or by the driver) after
// the sandbox latency, on the main thread.
#pragma once

#include "firebase/AppCheck.h"

namespace engine::firebase {

class SandboxApp : public AppCheck {
public:
    SandboxApp(DependencyStatus status, float latencySeconds)
        : status_(status), latency_(latencySeconds) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;

    void SetStatus(DependencyStatus status) { status_ = status; }
    DependencyStatus status() const { return status_; }

private:
    DependencyStatus status_;
    float latency_;
};

}  // namespace engine::firebase
