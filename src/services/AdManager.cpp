#include "services/AdManager.h"

#include "runtime/Engine.h"
#include "services/NoNetworkAdManager.h"

namespace {

// The manager of one engine; it goes when the engine goes.
struct AdManagerSlot {
    explicit AdManagerSlot(engine::Engine&) {}
    std::unique_ptr<AdManager> manager;
};

}  // namespace

AdManager& AdManager::Get() {
    auto& slot = engine::Engine::Get().Module<AdManagerSlot>();
    if (!slot.manager) slot.manager = std::make_unique<NoNetworkAdManager>();
    return *slot.manager;
}

void AdManager::Install(std::unique_ptr<AdManager> manager) {
    engine::Engine::Get().Module<AdManagerSlot>().manager = std::move(manager);
}
