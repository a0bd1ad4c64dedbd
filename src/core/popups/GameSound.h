// GameSound: the one place game screens play a sound effect by its number in
// the authored sound table. It goes to the engine's sound player; tests (and
// tools that must stay silent) put a listener in its place.
#pragma once

#include <functional>

class GameSound {
public:
    // Effect numbers the popup framework plays.
    static constexpr int POPUP_CLOSE = 1;
    static constexpr int POPUP_OPEN = 2;

    static void Play(int index);
    // Stops effect `index` where it plays (a looping search sound, say); the
    // other effects play on.
    static void Stop(int index);

    // Receives every Play instead of the sound player; empty restores it.
    static void SetListener(std::function<void(int index)> listener);
    // Receives every Stop instead of the sound player; empty restores it.
    static void SetStopListener(std::function<void(int index)> listener);
};
