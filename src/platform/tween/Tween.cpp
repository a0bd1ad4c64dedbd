/*
 * Runs a tween's clock and turns it into positions a subclass can show. Step adds the frame delta
 * and calls Goto, which clamps the time and sends forward moves to Advance, with callbacks, and
 * backward or silent ones to Scrub, without. Both split the time after the delay into a cycle and
 * a position with Locate, mirror it with Mapped for yoyo, and pass it to Render. Since user
 * callbacks may kill or re-drive the tween in mid-step, each move bumps generation_, and Advance
 * stops as soon as Interrupted sees another number, a kill or a dead target.
 */
#include "tween/Tween.h"

#include <cmath>
#include <limits>

#include "log/Debug.h"
#include "tween/TweenSequence.h"

namespace engine {

namespace {

constexpr double INFINITE_TIME = std::numeric_limits<double>::infinity();
// A step that spans more cycles than this (a tiny duration, a huge delta)
// skips the oldest ones without their callbacks instead of stalling the frame.
constexpr std::int64_t MAX_CYCLES_PER_STEP = 1024;
// Keeps the cycle count representable for absurdly small durations.
constexpr double MAX_CYCLE_INDEX = 1e15;

double NonNegative(double seconds) {
    return seconds > 0.0 ? seconds : 0.0;
}  // NaN → 0

}  // namespace

Tween::Tween(const Object* target, float duration) : duration_(NonNegative(duration)) {
    SetTarget(target);
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!started_) delay_ = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Negative counts become -1 and 0 becomes 1, so loops_ is never 0 and FullDuration can test
    // for endless play with loops_ < 0.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    unscaled_ = independentOfTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // Kept apart from the weak reference, so that TargetAlive can tell a tween that never had a
    // target from one whose target died.
    hasTarget_ = target != nullptr;
    target_ = WeakOf(target);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (parent_) {
        Debug::LogWarning("Kill on a tween inside a sequence is ignored; kill the sequence");
        return;
    }
    if (killed_) return;
    // Held for the call: an OnComplete that kills everything must not free
    // this tween under our feet.
    auto self = weak_from_this().lock();
    // Must come before killed_ is set: Complete returns at once on a killed tween, and no
    // remaining callback would fire.
    if (complete) Complete();
    killed_ = true;
    ++generation_;
}

void Tween::Complete() {
    if (parent_) {
        Debug::LogWarning(
            "Complete on a tween inside a sequence is ignored; complete the sequence");
        return;
    }
    if (killed_ || complete_ || loops_ < 0) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    auto self = weak_from_this().lock();  // see Kill
    Advance(FullDuration());
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    playing_ = true;
}

bool Tween::IsActive() const {
    // A nested tween ends with its sequence too.
    return !killed_ && !complete_ && TargetAlive() && (!parent_ || parent_->IsActive());
}

bool Tween::IsPlaying() const {
    return IsActive() && playing_;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(cyclePos_);
    return static_cast<float>(NonNegative(elapsed_ - delay_));
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops_);
}

int Tween::CompletedLoops() const {
    if (complete_ && loops_ > 0) return loops_;
    return static_cast<int>(cycle_);
}

bool Tween::HasTarget(const Object* target) const {
    if (!hasTarget_ || !target) return false;
    auto cell = target_.lock();
    return cell && cell->target == target;
}

bool Tween::TargetAlive() const {
    return !hasTarget_ || IsAlive(target_);
}

float Tween::EasedFraction(double position) const {
    if (duration_ <= 0.0) return 1.0f;
    return Evaluate(ease_, static_cast<float>(position / duration_));
}

double Tween::FullDuration() const {
    return loops_ < 0 ? INFINITE_TIME : delay_ + duration_ * loops_;
}

void Tween::Step(float deltaSeconds) {
    Goto(elapsed_ + NonNegative(deltaSeconds), false);
}

void Tween::Goto(double to, bool silent) {
    if (killed_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    to = NonNegative(to);
    double full = FullDuration();
    if (to > full) to = full;
    if (silent || to < elapsed_) {
        Scrub(to);
    } else {
        Advance(to);
    }
}

void Tween::Locate(double played, std::int64_t& cycle, double& position) const {
    // A zero-length tween sits at its end in a single cycle.
    if (duration_ <= 0.0) {
        cycle = 0;
        position = 0.0;
        return;
    }
    double whole = std::floor(played / duration_);
    // The end belongs to the last cycle, not to a new one. With duration 2 and 3 loops, played 5
    // gives cycle 2 at position 1, while played 6 gives whole 3 and stays in cycle 2 at position
    // 2.
    if (loops_ > 0 && whole >= loops_) {
        cycle = loops_ - 1;
        position = duration_;
        return;
    }
    if (whole > MAX_CYCLE_INDEX) whole = MAX_CYCLE_INDEX;
    cycle = static_cast<std::int64_t>(whole);
    position = played - whole * duration_;
    if (position < 0.0) position = 0.0;
    if (position > duration_) position = duration_;
}

double Tween::Mapped(std::int64_t cycle, double position) const {
    // Odd cycles run back: with duration 2, position 0.5 of cycle 1 shows 1.5.
    bool backwards = loopType_ == LoopType::Yoyo && (cycle & 1) != 0;
    return backwards ? duration_ - position : position;
}

void Tween::RenderAt(double position, bool silent) {
    // With -infinity, a sequence callback placed at 0 counts as passed, since its test needs
    // previous strictly below the callback's start.
    double previous = freshCycle_ ? -INFINITE_TIME : Mapped(cycle_, cyclePos_);
    // State first: a callback inside Render may look at or re-drive the tween.
    cyclePos_ = position;
    freshCycle_ = false;
    Render(Mapped(cycle_, position), previous, silent);
}

bool Tween::Interrupted(unsigned generation) const {
    return generation != generation_ || killed_ || !TargetAlive();
}

bool Tween::Fire(const Callback& callback, unsigned generation) {
    if (callback) {
        // A copy: the callback may replace itself (OnComplete inside OnComplete).
        Callback run = callback;
        run();
    }
    if (!TargetAlive()) killed_ = true;
    return !Interrupted(generation);
}

void Tween::Advance(double to) {
    // A first step of zero length still gets through, so a tween without a delay can begin; after
    // that, a repeated time does nothing.
    if (complete_ || (started_ && to == elapsed_)) return;
    const unsigned generation = ++generation_;
    elapsed_ = to;
    if (to < delay_) return;
    if (!started_) {
        started_ = true;
        freshCycle_ = true;
        Begin();
        if (!Fire(onStart_, generation)) return;
    }
    std::int64_t cycle = 0;
    double position = 0.0;
    Locate(to - delay_, cycle, position);
    // Going from cycle 0 to 5000, cycle_ jumps to 3976, and the 1024 cycles before the new one are
    // finished with their callbacks.
    if (cycle - cycle_ > MAX_CYCLES_PER_STEP) {
        cycle_ = cycle - MAX_CYCLES_PER_STEP;
        cyclePos_ = 0.0;
        freshCycle_ = true;
    }
    // Finish every cycle this step went past before showing the new position.
    while (cycle_ < cycle) {
        RenderAt(duration_, false);
        if (Interrupted(generation) || !Fire(onStepComplete_, generation)) return;
        ++cycle_;
        cyclePos_ = 0.0;
        // Yoyo needs no rewind: the next cycle starts where this one ended, and leaving
        // freshCycle_ false stops a sequence callback at the turning point from firing twice.
        if (loopType_ == LoopType::Restart) {
            Render(0.0, duration_, true);  // back to the start before playing on
            freshCycle_ = true;
        }
    }
    RenderAt(position, false);
    if (Interrupted(generation) || !Fire(onUpdate_, generation)) return;
    if (to >= FullDuration()) {
        // Set before the callbacks so that they see a finished tween. Locate keeps the final cycle
        // out of the loop above, so its OnStepComplete fires here: of 3 loops, two fire there and
        // the third here.
        complete_ = true;
        if (!Fire(onStepComplete_, generation)) return;
        Fire(onComplete_, generation);
    }
}

void Tween::Scrub(double to) {
    ++generation_;
    elapsed_ = to;
    // Rewinding before the end makes a completed tween playable again; started_ stays set, so
    // Begin and OnStart do not run a second time.
    if (to < FullDuration()) complete_ = false;
    if (!started_) return;
    std::int64_t cycle = 0;
    double position = 0.0;
    if (to > delay_) Locate(to - delay_, cycle, position);
    double previous = Mapped(cycle_, cyclePos_);
    cycle_ = cycle;
    cyclePos_ = position;
    freshCycle_ = cycle == 0 && position == 0.0;
    Render(Mapped(cycle, position), previous, true);
}

}  // namespace engine
