// FillDraw: whether one ad load is filled at a unit's fill rate, the same
// rule on both sandbox networks.
#pragma once

namespace engine::adsandbox {

// `fillRate` is a percent, clamped to 0..100. The draw goes through the
// engine's seeded generator (call it on the main thread), and only for a
// real chance, so that a fully filled run leaves the game's random
// sequence untouched.
bool DrawFill(int fillRate);

}  // namespace engine::adsandbox
