#include "tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "log/Debug.h"

namespace engine {

namespace {

double NonNegative(double seconds) {
    return seconds > 0.0 ? seconds : 0.0;
}  // NaN → 0

}  // namespace

TweenSequence::TweenSequence(const Object* target) : Tween(target, 0.0f) {
    SetEase(Ease::Linear);
}

bool TweenSequence::CanChange() const {
    if (HasStarted() || IsComplete()) {
        Debug::LogWarning("A sequence cannot change once it has begun");
        return false;
    }
    return true;
}

bool TweenSequence::Place(double start, Tween& tween) {
    if (!CanChange()) return false;
    for (const TweenSequence* s = this; s; s = s->parent_) {
        if (s == &tween) {
            Debug::LogWarning("A sequence cannot contain itself");
            return false;
        }
    }
    std::shared_ptr<Tween> owned = tween.weak_from_this().lock();
    if (!owned || tween.parent_ || tween.started_ || tween.killed_ || tween.complete_) {
        Debug::LogWarning("Only a fresh tween that is in no sequence can be put in one");
        return false;
    }
    if (tween.loops_ < 0) {
        Debug::LogWarning("A tween with infinite loops plays one cycle inside a sequence");
        tween.loops_ = 1;
    }
    tween.parent_ = this;  // the manager lets go of it at its next step
    if (!hasTarget_ && tween.hasTarget_) {
        hasTarget_ = true;
        target_ = tween.target_;
    }
    double span = tween.FullDuration();
    items_.push_back({start, span, std::move(owned), nullptr});
    lastStart_ = start;
    SetCycleDuration(std::max(CycleDuration(), start + span));
    return true;
}

TweenSequence& TweenSequence::Append(Tween& tween) {
    Place(CycleDuration(), tween);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween& tween) {
    Place(lastStart_, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, Tween& tween) {
    Place(NonNegative(atSeconds), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (CanChange()) SetCycleDuration(CycleDuration() + NonNegative(seconds));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(CycleDuration()), std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, Callback callback) {
    if (!CanChange() || !callback) return *this;
    double at = NonNegative(atSeconds);
    items_.push_back({at, 0.0, nullptr, std::move(callback)});
    SetCycleDuration(std::max(CycleDuration(), at));
    return *this;
}

double TweenSequence::Warp(double position) const {
    if (CurrentEase() == Ease::Linear || !std::isfinite(position) || CycleDuration() <= 0.0)
        return position;
    return EasedFraction(position) * CycleDuration();
}

void TweenSequence::Render(double position, double previous, bool silent) {
    position = Warp(position);
    previous = Warp(previous);
    const unsigned generation = generation_;
    // A callback fires when the play head passes it: (previous, position]
    // going forward, [position, previous) going back (yoyo), so a callback at
    // a turning point fires once. Items run in the order they were added,
    // and in reverse going back, so that later tweens of the same value rewind
    // before earlier ones show theirs.
    if (position >= previous) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.callback) {
                bool passed = previous < item.start && item.start <= position;
                if (passed && !silent && !Fire(item.callback, generation)) return;
                continue;
            }
            double local = position - item.start;
            if (local < 0.0) continue;  // not reached yet
            item.tween->Goto(std::min(local, item.span), silent);
            if (Interrupted(generation)) return;
        }
        return;
    }
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.callback) {
            bool passed = position <= item.start && item.start < previous;
            if (passed && !silent && !Fire(item.callback, generation)) return;
            continue;
        }
        double local = std::clamp(position - item.start, 0.0, item.span);
        if (item.tween->elapsed_ <= local) continue;  // not reached, or already there
        // Going back only rewinds what is shown; nested callbacks stay quiet.
        item.tween->Goto(local, true);
        if (Interrupted(generation)) return;
    }
}

}  // namespace engine
