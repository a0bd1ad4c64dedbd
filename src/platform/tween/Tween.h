// Tween: one animation over time — its delay, loops, ease, clock and
// callbacks, and the state machine that steps it. Subclasses say what moves
// (a value through a getter and setter, a punch, a path, a sequence).
// Tweens belong to the TweenManager, or to the sequence they were put in, and
// die with their target object; keep a TweenHandle, never a Tween&.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Object.h"
#include "tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenSequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Delay counts once, before the first cycle, and is ignored
    // once the tween has begun; loops -1 is infinite and 0 means 1.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advanced by the unscaled delta, so it runs while timeScale is 0.
    Tween& SetUpdate(bool independentOfTimeScale);
    // The end value is an offset from the start value read when the delay ends.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);
    // The object the tween belongs to; null for none.
    Tween& SetTarget(const Object* target);

    // OnStart fires once, when the delay ends; OnUpdate after every step;
    // OnStepComplete after every finished cycle; OnComplete once at the end.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);

    // Kill stops the tween where it is; with complete, it first jumps to the
    // end, firing what is left of its callbacks including OnComplete. An
    // infinite tween has no end, so it is only stopped. Calls on a tween
    // inside a sequence are ignored: the sequence drives it.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    // Active: neither completed nor killed, nor dead with its target or its sequence.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const { return complete_; }
    // Seconds played after the delay: over all cycles, or within this one.
    float Elapsed(bool includeLoops = true) const;
    // One cycle, or all of them (infinity for infinite loops); no delay.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    int CompletedLoops() const;
    const std::string& id() const { return id_; }
    bool HasTarget(const Object* target) const;
    bool isIndependentOfTimeScale() const { return unscaled_; }
    bool isNested() const { return parent_ != nullptr; }

protected:
    Tween(const Object* target, float duration);

    // Reads the start values; called once, when the delay ends.
    virtual void Begin() {}
    // Shows the tween at `position` seconds into a cycle (0..duration, yoyo
    // already applied), coming from `previous` (-infinity at the start of a
    // fresh cycle). Silent renders are rewinds: they fire no callbacks.
    virtual void Render(double position, double previous, bool silent) = 0;

    // The eased fraction of the change at `position`; 1 for a zero duration.
    float EasedFraction(double position) const;
    double CycleDuration() const { return duration_; }
    void SetCycleDuration(double seconds) { duration_ = seconds; }
    Ease CurrentEase() const { return ease_; }
    bool IsRelative() const { return relative_; }
    bool HasStarted() const { return started_; }
    bool TargetAlive() const;

private:
    friend class TweenManager;
    friend class TweenSequence;

    // The manager's per-frame step.
    void Step(float deltaSeconds);
    // Moves to `to` seconds since creation (delay included). Forward moves
    // fire callbacks; backward or silent ones only render.
    void Goto(double to, bool silent);
    void Advance(double to);
    void Scrub(double to);
    void RenderAt(double position, bool silent);
    void Locate(double played, std::int64_t& cycle, double& position) const;
    double Mapped(std::int64_t cycle, double position) const;
    double FullDuration() const;
    // Runs a callback; false when it killed, completed, re-drove or orphaned
    // this tween, so the caller must stop.
    bool Fire(const Callback& callback, unsigned generation);
    bool Interrupted(unsigned generation) const;

    WeakObject target_;
    bool hasTarget_ = false;
    TweenSequence* parent_ = nullptr;  // the sequence that owns this one
    std::string id_;

    double duration_ = 0.0;
    double delay_ = 0.0;
    int loops_ = 1;  // -1: infinite
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool relative_ = false;

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;

    double elapsed_ = 0.0;  // since creation, delay included
    std::int64_t cycle_ = 0;
    double cyclePos_ = 0.0;  // within the cycle, before yoyo mapping
    bool freshCycle_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    // Bumped by every move and kill: a callback that re-drives or kills the
    // tween makes the interrupted step stop instead of carrying on.
    unsigned generation_ = 0;
};

}  // namespace engine
