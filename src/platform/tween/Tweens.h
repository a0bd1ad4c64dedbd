// Tweens: the calls game code makes to start tweens, all played by the
// current engine's TweenManager. Each returns the new tween for chaining
// (DOScale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(...)); keep a
// TweenHandle if it is needed later. A tween belongs to the object it
// animates (or the `owner` given) and dies with it.
//
// Modules with their own values (the UI's anchored position, alpha, fill
// amount) build on To:
//     To<float>(image, [image] { return image->fillAmount(); },
//               [image](float v) { image->SetFillAmount(v); }, 1.0f, 0.4f);
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"
#include "tween/TweenSequence.h"
#include "tween/ValueTween.h"

namespace engine {

// Any float, Vec2, Vec3 or Color, read through getter when the delay ends.
template <Tweenable T>
Tween& To(const Object* owner, std::type_identity_t<std::function<T()>> getter,
          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return TweenManager::Get().Add(std::make_shared<ValueTween<T>>(
        owner, std::move(getter), std::move(setter), endValue, duration));
}

// A number with no object behind it (count-ups): from, to, each value to onValue.
Tween& DOVirtualFloat(const Object* owner, float from, float to, float duration,
                      std::function<void(float)> onValue);

// Fast turns each axis the short way (at most 180 degrees); FastBeyond360
// goes the whole way to the given angles (full spins).
enum class RotateMode { Fast, FastBeyond360 };

Tween& DOMove(Transform& transform, Vec3 end, float duration);
Tween& DOLocalMove(Transform& transform, Vec3 end, float duration);
Tween& DOScale(Transform& transform, Vec3 end, float duration);
Tween& DOScale(Transform& transform, float end, float duration);
// Local euler angles, in degrees.
Tween& DOLocalRotate(Transform& transform, Vec3 end, float duration,
                     RotateMode mode = RotateMode::Fast);
// Shake the local scale or local position by `punch` and settle back exactly.
Tween& DOPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween& DOPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
// Along a Catmull-Rom path through the waypoints (world or local), at constant speed.
Tween& DOPath(Transform& transform, std::vector<Vec3> waypoints, float duration);
Tween& DOLocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration);

// An empty sequence, played by the manager.
TweenSequence& NewSequence(const Object* owner = nullptr);

// Kills the running tweens of target; with complete they jump to their end first.
int KillTweensOf(const Object* target, bool complete = false);

}  // namespace engine
