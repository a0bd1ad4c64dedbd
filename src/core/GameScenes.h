// GameScenes: the game's five scenes by build index, each with its name and
// the resource path its builder is registered under ("Scenes/<name>"). The
// composition at the top (home) builds them from whatever the features
// registered; everything below only loads them by index.
#pragma once

#include <array>

class GameScenes {
public:
    static constexpr int START_SCENE = 0;
    static constexpr int CHARACTER_SCENE = 1;
    static constexpr int HOME_SCENE = 2;
    static constexpr int MODEL_SCENE = 3;
    static constexpr int ROOM_DECOR_SCENE = 4;

    struct Scene {
        int buildIndex;
        const char* name;
        const char* path;  // where its builder is registered
    };
    static constexpr std::array<Scene, 5> ALL = {{
        {START_SCENE, "start_scene", "Scenes/start_scene"},
        {CHARACTER_SCENE, "character_scene", "Scenes/character_scene"},
        {HOME_SCENE, "home_scene", "Scenes/home_scene"},
        {MODEL_SCENE, "model_scene", "Scenes/model_scene"},
        {ROOM_DECOR_SCENE, "room_decor_scene", "Scenes/room_decor_scene"},
    }};
};
