// AdSandboxFixture: what the tests of both sandbox ad networks start from —
// a seeded engine on an empty scene with the device online (and online
// again after the test), and the notifications heard so far, by name.
// Each network's fixture adds its sandbox and the listeners that fill
// `events`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "device/Device.h"
#include "runtime/Engine.h"

namespace adsandboxtest {

using Events = std::vector<std::string>;

inline engine::EngineOptions Seeded(std::uint32_t seed) {
    engine::EngineOptions options;
    options.seed = seed;
    return options;
}

inline void BootEmptyScene(engine::Engine& engine) {
    engine.scenes().Register(0, "empty", [] {});
    engine.Boot(0);
}

// Steps frame by frame, letting the sandbox's worker thread post between
// frames (Sandbox: SandboxAdMob or SandboxMax).
template <class Sandbox>
void StepWithWorker(engine::Engine& engine, Sandbox& sdk, float seconds) {
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine.Step(1.0f / 60.0f);
        ASSERT_TRUE(sdk.WaitForCallbackThread());
    }
}

class AdSandboxFixture : public ::testing::Test {
protected:
    AdSandboxFixture() : engine(Seeded(7)) {
        BootEmptyScene(engine);
        engine::Device::SetInternetReachable(true);
    }
    ~AdSandboxFixture() override { engine::Device::SetInternetReachable(true); }

    engine::Engine engine;
    Events events;
};

}  // namespace adsandboxtest
