// TweenHandle: the safe way to keep hold of a tween. It does not keep the
// tween alive; once the tween has ended (completed, killed, or gone with its
// target) the handle reads as inactive and its calls do nothing.
#pragma once

#include <memory>

#include "tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

    // The tween while it is still active, else null.
    Tween* get() const;
    explicit operator bool() const { return get() != nullptr; }

    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void reset() { tween_.reset(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
