// Time: the frame clock. `time` is scaled game time since start, advanced by
// deltaTime = unscaledDeltaTime * timeScale each frame; the unscaled values
// ignore the time scale (waits that must run while the game is frozen).
#pragma once

namespace engine {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = 60;
};

class Time {
public:
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Negative scales are taken as 0.
    static void SetTimeScale(float scale);
    static int frameCount();
    static float realtimeSinceStartup() { return unscaledTime(); }
};

// Application-wide settings and requests.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the engine to end the run after this frame.
    static void Quit();
    static bool isQuitting();
};

}  // namespace engine
