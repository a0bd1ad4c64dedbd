// Ease: the easing curves a tween can follow. Each maps the normalised time
// of one cycle (0..1) to the fraction of the change applied at that time;
// Back and Elastic overshoot outside 0..1 on purpose.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // what a tween uses when no ease is set
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InQuint,
    OutQuint,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The overshoot of the Back curves.
inline constexpr float BACK_OVERSHOOT = 1.70158f;

// The curve's value at normalised time t; t is clamped to 0..1 (NaN reads as 0).
float Evaluate(Ease ease, float t);

}  // namespace engine
