// DressUpFeature: plugs the dress-up screen into the game: scene 1's builder
// (replacing its placeholder) and the doll prefab it uses.
#pragma once

namespace engine {
class SceneManager;
}

class DressUpFeature {
public:
    static constexpr int CHARACTER_SCENE = 1;
    static constexpr const char* CHARACTER_SCENE_NAME = "character_scene";

    static void Register(engine::SceneManager& scenes);
};
