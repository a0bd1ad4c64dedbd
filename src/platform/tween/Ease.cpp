/*
 * Computes each curve in closed form from a clamped time, with no state between calls. Most Out
 * curves shift u by -1 so that the motion settles at 1, and the InOut polynomials double u and
 * join two halves at 0.5.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2.0f;
// Elastic: one oscillation every 0.3 of the cycle, amplitude 1.
constexpr float ELASTIC_PERIOD = 0.3f;
// A quarter period, 0.075, which puts the sine at an extreme where the elastic curves meet their
// end value.
constexpr float ELASTIC_SHIFT = ELASTIC_PERIOD / 4.0f;

// Four parabolas of the same steepness. The first reaches 1 at u = 1 / 2.75, since 2.75 squared is
// 7.5625; the others dip to 0.75, 0.9375 and 0.984375, and the last ends at 1.
float OutBounce(float u) {
    constexpr float k = 7.5625f;
    constexpr float w = 2.75f;
    if (u < 1.0f / w) return k * u * u;
    if (u < 2.0f / w) {
        u -= 1.5f / w;
        return k * u * u + 0.75f;
    }
    if (u < 2.5f / w) {
        u -= 2.25f / w;
        return k * u * u + 0.9375f;
    }
    u -= 2.625f / w;
    return k * u * u + 0.984375f;
}

// OutBounce turned round in both time and value, so the small bounces come first.
float InBounce(float u) {
    return 1.0f - OutBounce(1.0f - u);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    float u = t >= 0.0f ? (t <= 1.0f ? t : 1.0f) : 0.0f;  // NaN fails t >= 0
    const float s = BACK_OVERSHOOT;
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InSine:
            return 1.0f - std::cos(u * HALF_PI);
        case Ease::OutSine:
            return std::sin(u * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * u) - 1.0f);
        case Ease::InQuad:
            return u * u;
        case Ease::OutQuad:
            return -u * (u - 2.0f);
        case Ease::InOutQuad:
            // u = 0.25 doubles to 0.5 and gives 0.125; u = 0.75 doubles to 1.5, becomes 0.5 after
            // the shift and gives 0.875.
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            u -= 1.0f;
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        case Ease::InCubic:
            return u * u * u;
        case Ease::OutCubic:
            u -= 1.0f;
            return u * u * u + 1.0f;
        case Ease::InOutCubic:
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        case Ease::InQuart:
            return u * u * u * u;
        case Ease::OutQuart:
            u -= 1.0f;
            return 1.0f - u * u * u * u;
        case Ease::InQuint:
            return u * u * u * u * u;
        case Ease::OutQuint:
            u -= 1.0f;
            return u * u * u * u * u + 1.0f;
        case Ease::InExpo:
            // The power alone would give about 0.001 at the start, so 0 is returned exactly;
            // OutExpo does the same for 1.
            return u == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (u - 1.0f));
        case Ease::OutExpo:
            return u == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * u);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - u * u);
        case Ease::OutCirc:
            u -= 1.0f;
            return std::sqrt(1.0f - u * u);
        case Ease::InBack:
            // Negative while u is below s / (s + 1): at 0.5 it is about -0.088, the pull back
            // before the move.
            return u * u * ((s + 1.0f) * u - s);
        case Ease::OutBack:
            u -= 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            u *= 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            u -= 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InElastic:
            // The formula misses 0 slightly at the start, as OutElastic misses 1 at the end, so
            // both ends are returned as they are.
            if (u == 0.0f || u == 1.0f) return u;
            u -= 1.0f;
            return -std::pow(2.0f, 10.0f * u) *
                   std::sin((u - ELASTIC_SHIFT) * 2.0f * PI / ELASTIC_PERIOD);
        case Ease::OutElastic:
            if (u == 0.0f || u == 1.0f) return u;
            return std::pow(2.0f, -10.0f * u) *
                       std::sin((u - ELASTIC_SHIFT) * 2.0f * PI / ELASTIC_PERIOD) +
                   1.0f;
        case Ease::InBounce:
            return InBounce(u);
        case Ease::OutBounce:
            return OutBounce(u);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height; the second is raised
            // by 0.5.
            return u < 0.5f ? 0.5f * InBounce(u * 2.0f) : 0.5f * OutBounce(u * 2.0f - 1.0f) + 0.5f;
    }
    return u;
}

}  // namespace engine
