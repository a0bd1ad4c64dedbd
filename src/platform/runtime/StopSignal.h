// StopSignal: SIGINT and SIGTERM as a request to quit. The handler only sets
// a flag; the frame loops, the automation driver's waits and its input
// reader look at it and quit cleanly (quit hooks, store flush, exit), so a
// stop works whether the game is idle, reading a script or busy stepping.
#pragma once

namespace engine {

class StopSignal {
public:
    // Installs the handlers. Blocking reads are not restarted after the
    // signal, so a reader wakes up at once.
    static void Install();
    static bool Requested();
    // As if a signal had come (tests), and back to none.
    static void Request();
    static void Reset();
};

}  // namespace engine
