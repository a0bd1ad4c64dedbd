// The driver's "framestats" command: the frame figures the overlay shows
// (frame time, p99 over the last seconds, fps, draw calls, memory), and, with
// "overlay": true or false, the overlay shown or hidden.
#pragma once

namespace engine {

class Driver;

void RegisterFrameStatsCommand(Driver& driver);

}  // namespace engine
