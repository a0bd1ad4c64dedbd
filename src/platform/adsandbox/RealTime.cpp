/*
 * Wraps the engine's unscaled clock and its timer for the sandbox.
 */
#include "adsandbox/RealTime.h"

#include "runtime/Engine.h"

namespace engine::adsandbox {

double RealNow() {
    return Engine::Get().time().unscaledTime;
}

void AfterRealSeconds(float seconds, std::function<void()> action) {
    // NaN fails the comparison too, so it becomes 0 like a negative delay.
    float delay = seconds > 0.0f ? seconds : 0.0f;
    Engine::Get().scheduler().After(delay, std::move(action), nullptr, TimeBase::Unscaled);
}

}  // namespace engine::adsandbox
