// SceneComposition: the game's scenes put together. Scene 0 holds the
// long-lived objects and starts the chain; scenes 1-4 are placeholders that
// each real screen replaces by registering its scene's path from its own
// folder. InstallScenes gives the engine one builder per build index, taken
// from the registry by GameScenes' paths.
#pragma once

namespace engine {
class SceneManager;
}

class GameRegistry;

class SceneComposition {
public:
    static void Register(GameRegistry& registry);
    static void InstallScenes(engine::SceneManager& scenes, const GameRegistry& registry);
};
