// TweenSequence: a timeline of tweens, intervals and callbacks played as one
// tween, for staged effects (a popup that scales in, then fades its label).
// The tweens put in it leave the manager; the sequence drives them, and its
// own ease (Linear unless set), delay and loops apply to the whole timeline.
#pragma once

#include <memory>
#include <vector>

#include "tween/Tween.h"

namespace engine {

class TweenSequence final : public Tween {
public:
    // Without a target, the sequence takes that of the first tween put in it,
    // so that it dies with what it animates.
    explicit TweenSequence(const Object* target = nullptr);

    // Each takes a tween that has not begun and is in no other sequence, and
    // only while this sequence has not begun; anything else is refused with
    // a warning. A tween with infinite loops plays one cycle here.
    TweenSequence& Append(Tween& tween);
    // At the start of the tween appended or inserted last.
    TweenSequence& Join(Tween& tween);
    TweenSequence& Insert(float atSeconds, Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Callback callback);
    TweenSequence& InsertCallback(float atSeconds, Callback callback);

    int itemCount() const { return static_cast<int>(items_.size()); }

protected:
    void Render(double position, double previous, bool silent) override;

private:
    struct Item {
        double start;
        double span;  // delay and every cycle of the tween
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    bool CanChange() const;
    bool Place(double start, Tween& tween);
    double Warp(double position) const;

    std::vector<Item> items_;
    double lastStart_ = 0.0;
};

}  // namespace engine
