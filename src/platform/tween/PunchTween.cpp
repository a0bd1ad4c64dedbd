#include "tween/PunchTween.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int MAX_SEGMENTS = 10000;

}  // namespace

PunchTween::PunchTween(const Object* target, Getter getter, Setter setter, Vec3 punch,
                       float duration, int vibrato, float elasticity)
    : Tween(target, duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    BuildSegments(punch, vibrato, elasticity);
}

void PunchTween::BuildSegments(Vec3 punch, int vibrato, float elasticity) {
    if (!(elasticity >= 0.0f)) elasticity = 0.0f;  // NaN too
    if (elasticity > 1.0f) elasticity = 1.0f;
    const float duration = static_cast<float>(CycleDuration());
    // Single precision on purpose: the segment count must match int(10 * 0.7f) == 7.
    float wanted = static_cast<float>(vibrato) * duration;
    // Capped so that a huge duration cannot overflow the count.
    int n = wanted < static_cast<float>(MAX_SEGMENTS) ? std::max(2, static_cast<int>(wanted))
                                                      : MAX_SEGMENTS;
    float strength = punch.Magnitude();
    const float decay = strength / static_cast<float>(n);

    offsets_.resize(n);
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            offsets_[i] = punch;
        } else if (i == n - 1) {
            offsets_[i] = Vec3{};
        } else if (i % 2 == 1) {
            offsets_[i] = -ClampMagnitude(punch, strength * elasticity);
        } else {
            offsets_[i] = ClampMagnitude(punch, strength);
        }
        strength -= decay;
    }

    // Segment i lasts a share of the duration proportional to i + 1.
    const double shares = static_cast<double>(n) * (n + 1) / 2.0;
    ends_.resize(n);
    double end = 0.0;
    for (int i = 0; i < n; ++i) {
        end += CycleDuration() * (i + 1) / shares;
        ends_[i] = end;
    }
    ends_.back() = CycleDuration();
}

void PunchTween::Begin() {
    start_ = getter_ ? getter_() : Vec3{};
}

void PunchTween::Render(double position, double /*previous*/, bool /*silent*/) {
    if (!setter_) return;
    // The last offset is zero: the end is the start value exactly.
    if (position >= CycleDuration()) {
        setter_(start_ + offsets_.back());
        return;
    }
    auto it = std::upper_bound(ends_.begin(), ends_.end(), position);
    std::size_t i = static_cast<std::size_t>(it - ends_.begin());
    if (i >= ends_.size()) i = ends_.size() - 1;
    double begin = i == 0 ? 0.0 : ends_[i - 1];
    Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
    double length = ends_[i] - begin;
    float u = length > 0.0 ? static_cast<float>((position - begin) / length) : 1.0f;
    setter_(start_ + Lerp(from, offsets_[i], Evaluate(Ease::OutQuad, u)));
}

}  // namespace engine
