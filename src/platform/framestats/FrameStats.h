// FrameStats: how the frames of one engine are doing — the work each frame
// took (from its input to its end, so neither a vsync wait nor the pacing
// sleep counts), the 99th percentile of that over the last seconds, frames
// per second, the draw calls of the last frame drawn in the window (the app
// reports them) and the process's resident memory. An engine module, made
// on first use; the frame-time overlay and the driver's "framestats"
// command read it.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <vector>

namespace engine {

class Engine;

class FrameStats {
public:
    // The percentile and the rate are taken over this much real time.
    static constexpr double WINDOW_SECONDS = 5.0;

    struct Figures {
        double frameMs = 0.0;   // the last frame's work
        double p99Ms = 0.0;     // over the window
        double fps = 0.0;       // frames begun per second, over the window
        int frames = 0;         // frames in the window
        int drawCalls = 0;      // of the last frame drawn; 0 without a window
        double memoryMb = 0.0;  // resident; 0 where it cannot be read
    };

    explicit FrameStats(Engine& engine);
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;
    // The current engine's, made (and hooked into its frames) on first call.
    static FrameStats& Get();

    Figures Read() const;
    void SetDrawCalls(int calls) { drawCalls_ = calls; }
    // Time inside this frame spent waiting to hold the frame rate, which is
    // not the frame's work (report it before the end of the frame).
    void AddWaiting(double seconds) { waiting_ += seconds; }
    // One frame that began at `beganAt` (seconds of any steady clock) and
    // took `workSeconds`; the frame phases call it, tests may too.
    void Record(double beganAt, double workSeconds);

    static double ResidentMemoryMb();

private:
    struct Sample {
        double beganAt = 0.0;
        double work = 0.0;
    };
    // Enough for the window at 200 frames a second.
    static constexpr std::size_t CAPACITY = 1024;

    static double Now();

    std::array<Sample, CAPACITY> samples_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    double frameBegan_ = 0.0;
    double waiting_ = 0.0;
    int drawCalls_ = 0;
    mutable std::vector<double> scratch_;
};

}  // namespace engine
