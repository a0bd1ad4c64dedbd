// GameSetup: the one way the game is installed into an engine — for the
// binary, every test that runs the whole game and every benchmark. It
// configures the services' stand-ins, installs the ad layer and its hooks,
// gathers every feature's registration (lowest folder first) into the
// engine's GameRegistry, installs its prefabs, steps, scenes and driver
// commands, and boots scene 0.
//
// The profile store is the engine's own, given when it is made: the binary
// opens it with OpenProfileStore, tests hand over a MemoryStore.
#pragma once

#include <memory>
#include <string>

#include "core/GameRegistry.h"
#include "home/GameSetupOptions.h"

namespace engine {
class Engine;
class KeyValueStore;
}  // namespace engine

class GameSetup {
public:
    // Installs the game into `engine`, which must be the current one. Returns
    // "" or what was wrong with the options (nothing is booted then).
    static std::string Install(engine::Engine& engine, const GameSetupOptions& options = {});
    // Loads scene 0, when Install was told not to.
    static void Boot(engine::Engine& engine);

    // Every feature's registration entry, lowest folder first.
    static void RegisterFeatures(GameRegistry& registry);
    // The registry installed into the current engine (empty before Install).
    static const GameRegistry& Registry();

    // The profile in dataDir; an in-memory store, with a warning, when the
    // file cannot be opened.
    static std::unique_ptr<engine::KeyValueStore> OpenProfileStore(const std::string& dataDir);
};
