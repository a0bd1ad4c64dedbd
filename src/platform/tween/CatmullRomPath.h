// CatmullRomPath: an open Catmull-Rom curve through a list of points, with a
// table of its length so that a point can be found by the distance travelled
// along it (constant speed) rather than by the curve parameter.
#pragma once

#include <vector>

#include "runtime/Math.h"

namespace engine {

class CatmullRomPath {
public:
    // Length samples per point of the path.
    static constexpr int SAMPLES_PER_POINT = 10;

    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec3> points);

    bool empty() const { return points_.empty(); }
    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // By the curve parameter: 0 is the first point, k / segments is point k,
    // 1 is the last. Clamped to 0..1; an empty path gives the origin.
    Vec3 PointAt(float t) const;
    // By the fraction of the length travelled, 0..1 (clamped).
    Vec3 PointAtDistance(float fraction) const;

private:
    std::vector<Vec3> points_;
    Vec3 startControl_;
    Vec3 endControl_;
    std::vector<float> lengths_;  // length up to sample i; samples evenly spaced in t
};

}  // namespace engine
