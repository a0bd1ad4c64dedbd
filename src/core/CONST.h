// CONST: game-wide constants of the canvas and the JSON documents' store
// keys. The screen size is the one value learnt at run time: it reads 0 until
// start-up sets it from the device.
#pragma once

struct CONST {
    static constexpr int CANVAS_WIDTH = 1920;
    static constexpr int CANVAS_HEIGHT = 1080;
    static constexpr float CANVAS_SCALE = 0.01f;

    static inline int SCREEN_WIDTH = 0;
    static inline int SCREEN_HEIGHT = 0;

    static constexpr const char* PLAYER_PREF_SAVE_GAME_DATA = "SaveGameData";
    static constexpr const char* PLAYER_PREF_SETTING_DATA = "SettingData";
    static constexpr const char* PLAYER_PREF_USER_DATA = "UserData";
};
