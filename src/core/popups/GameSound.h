// GameSound: the one place game screens play a sound effect or start a
// music track by its number in the authored sound table. Effects go to the
// engine's sound player; tests (and tools that must stay silent) put a
// listener in their place. Music goes to the game's sound controller once
// it answers musicPlayer(), so every scene's track obeys the music switch.
#pragma once

#include <functional>

#include "runtime/Query.h"

class GameSound {
public:
    // Effect numbers the popup framework plays.
    static constexpr int POPUP_CLOSE = 1;
    static constexpr int POPUP_OPEN = 2;

    static void Play(int index);
    // Stops effect `index` where it plays (a looping search sound, say); the
    // other effects play on.
    static void Stop(int index);
    // Starts music track `index` through musicPlayer(); the engine's player
    // while nothing answers it.
    static void PlayMusic(int index);
    static engine::Query<void(int index)>& musicPlayer();

    // Receives every Play instead of the sound player; empty restores it.
    static void SetListener(std::function<void(int index)> listener);
    // Receives every Stop instead of the sound player; empty restores it.
    static void SetStopListener(std::function<void(int index)> listener);
};
