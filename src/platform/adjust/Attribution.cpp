/*
 * Keeps one service and its settings in an engine module and creates the sandbox service when one
 * is first asked for. Installing a null service therefore brings the sandbox back on the next use.
 */
#include "adjust/Attribution.h"

#include "adjust/SandboxAttribution.h"
#include "runtime/Engine.h"

namespace engine::adjust {

namespace {

struct AttributionRegistry {
    explicit AttributionRegistry(Engine&) {}
    AttributionSettings settings;
    std::unique_ptr<AttributionService> service;
};

AttributionRegistry& Registry() {
    return Engine::Get().Module<AttributionRegistry>();
}

}  // namespace

void Attribution::Configure(AttributionSettings settings) {
    AttributionRegistry& r = Registry();
    // References handed out earlier by Service() dangle after this, so callers should fetch the
    // service anew.
    r.service.reset();
    r.settings = std::move(settings);
}

AttributionService& Attribution::Service() {
    AttributionRegistry& r = Registry();
    if (!r.service) r.service = std::make_unique<SandboxAttribution>(r.settings.dataDirectory);
    return *r.service;
}

void Attribution::Install(std::unique_ptr<AttributionService> service) {
    Registry().service = std::move(service);
}

}  // namespace engine::adjust
