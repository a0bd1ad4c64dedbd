// PunchTween: shakes a Vec3 (a scale or a position) around its start value
// and settles back on it exactly: a run of shrinking overshoots, alternating
// sides, each segment eased with OutQuad whatever ease the tween was given.
#pragma once

#include <functional>
#include <vector>

#include "runtime/Math.h"
#include "tween/Tween.h"

namespace engine {

class PunchTween final : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // vibrato: oscillations per second; elasticity (clamped to 0..1): how far
    // the backswings go, from none to as far as the punch.
    PunchTween(const Object* target, Getter getter, Setter setter, Vec3 punch, float duration,
               int vibrato = 10, float elasticity = 1.0f);

    int segmentCount() const { return static_cast<int>(offsets_.size()); }

protected:
    void Begin() override;
    void Render(double position, double previous, bool silent) override;

private:
    void BuildSegments(Vec3 punch, int vibrato, float elasticity);

    Getter getter_;
    Setter setter_;
    Vec3 start_;
    std::vector<Vec3> offsets_;  // from the start, reached at the end of each segment
    std::vector<double> ends_;   // when each segment ends, in seconds
};

}  // namespace engine
