/*
 * Forwards static clock and application calls to the single Engine and its time state; nothing is
 * cached here, so a change shows at the next read.
 */
#include "runtime/Time.h"

#include "runtime/Engine.h"

namespace engine {

float Time::time() {
    // Narrowing costs precision as the run grows: past 131072 seconds a float moves in steps of
    // 1/64 s, where timeAsDouble stays fine.
    return static_cast<float>(Engine::Get().time().time);
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Get().time().unscaledTime);
}
double Time::timeAsDouble() {
    return Engine::Get().time().time;
}
double Time::unscaledTimeAsDouble() {
    return Engine::Get().time().unscaledTime;
}
float Time::deltaTime() {
    return Engine::Get().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Get().time().unscaledDeltaTime;
}
float Time::timeScale() {
    return Engine::Get().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison too, so it is stored as 0.
    Engine::Get().time().timeScale = scale > 0.0f ? scale : 0.0f;
}
int Time::frameCount() {
    return Engine::Get().time().frameCount;
}

int Application::targetFrameRate() {
    return Engine::Get().time().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Engine::Get().time().targetFrameRate = fps;
}
void Application::Quit() {
    Engine::Get().Quit();
}
bool Application::isQuitting() {
    return Engine::Get().quitting();
}

}  // namespace engine
