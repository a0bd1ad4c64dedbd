// MaxLoadDecision: what the sandbox answers to one ad load — after how
// long, and with which error if any — from the unit's settings, the
// network's reachability and the fill draw (through the engine's seeded
// generator).
#pragma once

#include <optional>
#include <string_view>

#include "applovin/MaxSandboxSettings.h"
#include "applovin/MaxTypes.h"

namespace engine::applovin {

struct MaxLoadDecision {
    float latencySeconds = 0.0f;
    std::optional<MaxErrorInfo> error;

    // Call on the main thread: it may draw from the engine's generator.
    static MaxLoadDecision For(const MaxSandboxSettings& settings, std::string_view unitId,
                               MaxAdFormat format);
};

}  // namespace engine::applovin
