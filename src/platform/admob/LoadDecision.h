// LoadDecision: what the sandbox answers to one ad request — after how long,
// and with which error if any — from the unit's settings, the network's
// reachability and the fill draw (through the engine's seeded generator).
#pragma once

#include <optional>
#include <string_view>

#include "admob/AdMobSandboxSettings.h"
#include "admob/AdMobTypes.h"

namespace engine::admob {

struct LoadDecision {
    float latencySeconds = 0.0f;
    std::optional<AdError> error;

    // Call on the main thread: it may draw from the engine's generator.
    static LoadDecision For(const AdMobSandboxSettings& settings, std::string_view unitId,
                            AdFormat format);
};

}  // namespace engine::admob
