#include "framestats/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <unistd.h>

#include "runtime/Engine.h"

namespace engine {

FrameStats::FrameStats(Engine& engine) {
    scratch_.reserve(CAPACITY);
    // The hooks live as long as the engine, which owns this module too.
    engine.AddPhaseHook(FramePhase::Input, [this] {
        frameBegan_ = Now();
        waiting_ = 0.0;
    });
    engine.AddPhaseHook(FramePhase::EndOfFrame, [this] {
        if (frameBegan_ > 0.0) Record(frameBegan_, Now() - frameBegan_ - waiting_);
    });
}

FrameStats& FrameStats::Get() {
    return Engine::Get().Module<FrameStats>();
}

// A performance clock, not the game's: these figures never steer the game.
double FrameStats::Now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void FrameStats::Record(double beganAt, double workSeconds) {
    samples_[next_] = {beganAt, std::max(0.0, workSeconds)};
    next_ = (next_ + 1) % CAPACITY;
    count_ = std::min(count_ + 1, CAPACITY);
}

FrameStats::Figures FrameStats::Read() const {
    Figures f;
    f.drawCalls = drawCalls_;
    f.memoryMb = ResidentMemoryMb();
    if (count_ == 0) return f;
    const Sample& last = samples_[(next_ + CAPACITY - 1) % CAPACITY];
    f.frameMs = last.work * 1000.0;
    scratch_.clear();
    double oldest = last.beganAt;
    for (std::size_t i = 0; i < count_; ++i) {
        const Sample& s = samples_[(next_ + CAPACITY - 1 - i) % CAPACITY];
        if (last.beganAt - s.beganAt > WINDOW_SECONDS) break;
        scratch_.push_back(s.work);
        oldest = s.beganAt;
    }
    f.frames = static_cast<int>(scratch_.size());
    // The nearest rank: the smallest sample at or above 99 % of them.
    const std::size_t rank =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(scratch_.size()))) - 1;
    std::nth_element(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(rank),
                     scratch_.end());
    f.p99Ms = scratch_[rank] * 1000.0;
    const double span = last.beganAt - oldest;
    if (span > 0.0) f.fps = static_cast<double>(f.frames - 1) / span;
    return f;
}

double FrameStats::ResidentMemoryMb() {
    // Linux: the second field of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0.0;
    const long page = sysconf(_SC_PAGESIZE);
    return static_cast<double>(resident) * static_cast<double>(page > 0 ? page : 4096) /
           (1024.0 * 1024.0);
}

}  // namespace engine
