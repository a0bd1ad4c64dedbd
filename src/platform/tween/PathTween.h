// PathTween: moves a position along a Catmull-Rom path through waypoints at
// constant speed; the ease shapes the fraction of the path length covered.
// The position when the delay ends becomes the first point unless it is
// already the first waypoint. No waypoints: the object stays where it is.
#pragma once

#include <functional>
#include <vector>

#include "runtime/Math.h"
#include "tween/CatmullRomPath.h"
#include "tween/Tween.h"

namespace engine {

class PathTween final : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    PathTween(const Object* target, Getter getter, Setter setter, std::vector<Vec3> waypoints,
              float duration);

    // The path built when the delay ended (empty before).
    const CatmullRomPath& path() const { return path_; }

protected:
    void Begin() override;
    void Render(double position, double previous, bool silent) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vec3> waypoints_;
    CatmullRomPath path_;
};

}  // namespace engine
