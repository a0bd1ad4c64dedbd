// Attribution: where the game finds the attribution service. The app
// configures it once per engine (the data directory); the stand-in is made
// on first use, and a test may install a fake instead. It lives with the engine.
#pragma once

#include <filesystem>
#include <memory>

#include "adjust/AttributionService.h"

namespace engine::adjust {

struct AttributionSettings {
    // analytics/attribution.ndjson is written under it; empty: memory only.
    std::filesystem::path dataDirectory;
};

class Attribution {
public:
    // Drops the service made so far; the next use makes it from these settings.
    static void Configure(AttributionSettings settings);
    static AttributionService& Service();
    static void Install(std::unique_ptr<AttributionService> service);
};

}  // namespace engine::adjust
