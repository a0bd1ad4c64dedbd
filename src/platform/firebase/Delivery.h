// Delivery: how the stand-ins hand an answer to the game — after their
// latency in real seconds, through the engine's main-thread queue, as the
// real services deliver their continuations at a frame boundary.
#pragma once

#include <functional>

namespace engine::firebase {

// Runs `answer` on the main thread, at the first frame after `seconds` of
// real time (the next frame when seconds <= 0). Call it on the main thread.
void DeliverAfter(float seconds, std::function<void()> answer);

}  // namespace engine::firebase
