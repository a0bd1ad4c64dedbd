/*
 * Evaluates the curve one segment at a time and measures it by summing short chords between even
 * parameter steps. Lookup by distance searches that table, interpolates between two samples and
 * hands the resulting parameter back to PointAt.
 */
#include "tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

namespace {

// Runs from b at u = 0 to c at u = 1; a and d only shape the bend.
Vec3 Segment(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    return 0.5f * ((-1.0f * a + 3.0f * b - 3.0f * c + d) * u3 +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 + (c - a) * u + 2.0f * b);
}

float Clamp01(float t) {
    return t >= 0.0f ? (t <= 1.0f ? t : 1.0f) : 0.0f;
}  // NaN → 0

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : points_(std::move(points)) {
    std::size_t n = points_.size();
    if (n < 2) {
        lengths_.assign(1, 0.0f);
        return;
    }
    // Open path: the curve leaves towards the second point and runs on past
    // the last one as far as the last step was long.
    startControl_ = points_[1];
    endControl_ = points_[n - 1] + (points_[n - 1] - points_[n - 2]);

    // Three points give 30 steps and 31 table entries.
    int samples = static_cast<int>(n) * SAMPLES_PER_POINT;
    lengths_.resize(samples + 1);
    lengths_[0] = 0.0f;
    Vec3 last = points_[0];
    for (int i = 1; i <= samples; ++i) {
        Vec3 p = PointAt(static_cast<float>(i) / static_cast<float>(samples));
        lengths_[i] = lengths_[i - 1] + (p - last).Magnitude();
        last = p;
    }
}

Vec3 CatmullRomPath::PointAt(float t) const {
    std::size_t n = points_.size();
    if (n == 0) return Vec3{};
    if (n == 1) return points_[0];
    t = Clamp01(t);
    // The ends exactly, not up to rounding.
    if (t <= 0.0f) return points_[0];
    if (t >= 1.0f) return points_[n - 1];
    std::size_t segments = n - 1;
    float scaled = t * static_cast<float>(segments);
    // With 4 points, t = 0.5 scales to 1.5: segment 1, halfway. The cap keeps points_[k + 1] in
    // range if rounding reaches the last point.
    std::size_t k = std::min(static_cast<std::size_t>(scaled), segments - 1);
    float u = scaled - static_cast<float>(k);
    Vec3 a = k == 0 ? startControl_ : points_[k - 1];
    Vec3 d = k + 2 < n ? points_[k + 2] : endControl_;
    return Segment(a, points_[k], points_[k + 1], d, u);
}

Vec3 CatmullRomPath::PointAtDistance(float fraction) const {
    if (points_.size() < 2) return PointAt(0.0f);
    fraction = Clamp01(fraction);
    float total = lengths_.back();
    if (!(total > 0.0f)) return PointAt(fraction);  // every point in one place
    if (fraction >= 1.0f) return points_.back();
    float wanted = fraction * total;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
    if (i == 0) return points_[0];
    if (i >= lengths_.size()) i = lengths_.size() - 1;
    float span = lengths_[i] - lengths_[i - 1];
    // If 5 is wanted between lengths 4 and 6 at samples 7 and 8, within is 0.5 and the parameter
    // is 7.5 / samples.
    float within = span > 0.0f ? (wanted - lengths_[i - 1]) / span : 0.0f;
    float samples = static_cast<float>(lengths_.size() - 1);
    return PointAt((static_cast<float>(i - 1) + within) / samples);
}

}  // namespace engine
