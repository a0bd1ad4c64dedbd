/*
 * Builds the curve in Begin, from the position read at that moment, and afterwards only samples it
 * in Render.
 */
#include "tween/PathTween.h"

namespace engine {

PathTween::PathTween(const Object* target, Getter getter, Setter setter,
                     std::vector<Vec3> waypoints, float duration)
    : Tween(target, duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)) {}

void PathTween::Begin() {
    if (waypoints_.empty()) return;
    Vec3 start = getter_ ? getter_() : Vec3{};
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    // Relative waypoints are each offset from the start, not from one another.
    for (Vec3 w : waypoints_) points.push_back(IsRelative() ? start + w : w);
    // Skipped when the points already begin there, which would otherwise add a segment of no
    // length.
    if (!(points.front() == start)) points.insert(points.begin(), start);
    path_ = CatmullRomPath(std::move(points));
}

void PathTween::Render(double position, double /*previous*/, bool /*silent*/) {
    if (path_.empty() || !setter_) return;
    // Overshooting eases (Back, Elastic) stop at the ends of the path.
    setter_(path_.PointAtDistance(EasedFraction(position)));
}

}  // namespace engine
