// SandboxSettings: how the services' stand-ins behave, read from
// content/Settings/FirebaseSandbox.json (and changed at run time by the
// automation driver), so that a run can make them succeed, fail, hang or be
// unavailable.
#pragma once

#include <string>

namespace engine::firebase {

struct SandboxSettings {
    // The dependency check's answer: "available", "unavailable_other", ...
    std::string dependencyStatus = "available";
    // The next fetch's outcome: "success", "error", "throttled", "invalid"
    // or "pending" (the fetch never answers).
    std::string fetchOutcome = "success";
    // Delay before each asynchronous answer, in real seconds.
    float latencySeconds = 0.1f;
    // How long a throttled fetch keeps later fetches off.
    int throttleSeconds = 3600;

    template <class V>
    void Fields(V& v) {
        v("dependencyStatus", dependencyStatus);
        v("fetchOutcome", fetchOutcome);
        v("latencySeconds", latencySeconds);
        v("throttleSeconds", throttleSeconds);
    }
};

}  // namespace engine::firebase
