/*
 * Installs the game into an engine in a fixed order: data directory, service settings, ad layer,
 * an emptied registry filled by the features, then prefabs, steps, scenes and driver commands, and
 * last the optional boot. The registry is a module of the engine, so Install fills and Registry
 * returns the same object. Boot needs the scenes in place, because it asks the engine for the
 * start scene by its index.
 */
#include "home/GameSetup.h"

#include <filesystem>

#include "automation/UiCommands.h"
#include "core/CoreFeature.h"
#include "core/GameScenes.h"
#include "decor/DecorFeature.h"
#include "device/Device.h"
#include "device/DeviceClock.h"
#include "dolls/DollsFeature.h"
#include "home/HomeFeature.h"
#include "home/SceneComposition.h"
#include "log/Debug.h"
#include "match/MatchFeature.h"
#include "rewards/RewardsFeature.h"
#include "runtime/Engine.h"
#include "services/ServicesFeature.h"
#include "services/ServicesSetup.h"
#include "storage/MemoryStore.h"
#include "storage/SqliteStore.h"

namespace {

// The registry lives with the engine it was installed into.
struct InstalledRegistry {
    explicit InstalledRegistry(engine::Engine&) {}
    GameRegistry registry;
};

void InstallAdLayer(const GameSetupOptions& options) {
    if (options.ads == GameSetupOptions::Ads::Sandbox) {
        ServicesSetup::InstallSandboxAdLayer();
    } else {
        ServicesSetup::InstallNoNetworkAdLayer();
    }
    // The replacements go in after the chosen layer, so a manager or view given in the options is
    // installed last. Each is optional on its own.
    if (options.adManager) AdManager::Install(options.adManager());
    if (options.mrecView) MRecAdView::Install(options.mrecView());
}

}  // namespace

void GameSetup::RegisterFeatures(GameRegistry& registry) {
    CoreFeature::Register(registry);
    ServicesFeature::Register(registry);
    DollsFeature::Register(registry);
    RewardsFeature::Register(registry);
    MatchFeature::Register(registry);
    DecorFeature::Register(registry);
    HomeFeature::Register(registry);
}

std::string GameSetup::Install(engine::Engine& engine, const GameSetupOptions& options) {
    if (!options.dataDir.empty()) engine::Device::State().dataDirectory = options.dataDir;
    // A bad setting ends the install before the ad layer and the registry are touched; the data
    // directory set above stays changed.
    if (std::string error = ServicesSetup::Configure(options.services); !error.empty())
        return error;
    InstallAdLayer(options);

    GameRegistry& registry = engine.Module<InstalledRegistry>().registry;
    // Emptied first, so that a second Install into the same engine does not pile its entries on
    // top of the first one's.
    registry = GameRegistry{};
    RegisterFeatures(registry);
    registry.InstallPrefabsAndSteps(engine);
    // Has to follow RegisterFeatures, since the scene builders are looked up in the registry
    // during this call.
    SceneComposition::InstallScenes(engine.scenes(), registry);
    if (options.driver) {
        engine::RegisterUiCommands(*options.driver, engine, options.screenshot);
        registry.RegisterDriverCommands(*options.driver, engine);
    }
    if (options.boot) Boot(engine);
    return {};
}

void GameSetup::Boot(engine::Engine& engine) {
    engine.Boot(GameScenes::START_SCENE);
}

const GameRegistry& GameSetup::Registry() {
    return engine::Engine::Get().Module<InstalledRegistry>().registry;
}

std::unique_ptr<engine::KeyValueStore> GameSetup::OpenProfileStore(const std::string& dataDir) {
    engine::DeviceClock wallClock(engine::DeviceClock::Mode::Real);
    auto store = engine::SqliteStore::Open(std::filesystem::path(dataDir) / "profile.sqlite",
                                           wallClock.UnixSeconds());
    if (store) return store;
    engine::Debug::LogWarning(
        "Playing with a profile kept in memory only: nothing will be saved this run");
    return std::make_unique<engine::MemoryStore>();
}
