// GameScenes: registers the game's five scenes with the engine, by build
// index, each with the builder that fills it.
#pragma once

namespace engine {
class SceneManager;
}

class GameScenes {
public:
    static constexpr int START_SCENE = 0;
    static constexpr int CHARACTER_SCENE = 1;
    static constexpr int HOME_SCENE = 2;
    static constexpr int MODEL_SCENE = 3;
    static constexpr int ROOM_DECOR_SCENE = 4;

    static void RegisterAll(engine::SceneManager& scenes);
};
