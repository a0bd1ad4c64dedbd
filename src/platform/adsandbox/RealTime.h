// RealTime: the sandbox networks' clock. Latencies, view times and form
// times run in real (unscaled) seconds, so that an ad keeps running while
// the game freezes its own time.
#pragma once

#include <functional>

namespace engine::adsandbox {

// The engine's unscaled time.
double RealNow();
// Runs `action` on the main loop after `seconds` of real time (a negative
// or NaN delay runs it at the next timer step).
void AfterRealSeconds(float seconds, std::function<void()> action);

}  // namespace engine::adsandbox
