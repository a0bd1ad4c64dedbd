// DressUpFeature: plugs the dress-up screen into the game: scene 1's builder
// (in place of its placeholder), the "dressup" driver command and the check
// of the screen's pictures. DollsFeature calls it.
#pragma once

class GameRegistry;

class DressUpFeature {
public:
    static constexpr const char* CHARACTER_SCENE_PATH = "Scenes/character_scene";

    static void Register(GameRegistry& registry);
};
