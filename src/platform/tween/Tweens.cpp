/*
 * Makes tweens for a Transform, a plain float or a whole sequence; those built here go straight to
 * the current TweenManager, which steps them. The Transform helpers differ in the property their
 * getter and setter lambdas use, and pass the GameObject as the target, so the tween ends when it
 * dies. The returned references are for setting up straight away.
 */
#include "tween/Tweens.h"

#include <cmath>

#include "runtime/GameObject.h"
#include "tween/PathTween.h"
#include "tween/PunchTween.h"

namespace engine {

namespace {

// Gives an end at most half a turn from the start. From 350 to 10 the difference -340 becomes 20
// and the result is 370, so the value passes through 360 instead of going back almost a full turn.
float ShortTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return from + turn;
}

Tween& AddVec3(Transform& t, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
               Vec3 end, float duration) {
    return To<Vec3>(&t.gameObject(), std::move(getter), std::move(setter), end, duration);
}

}  // namespace

Tween& DOVirtualFloat(const Object* owner, float from, float to, float duration,
                      std::function<void(float)> onValue) {
    // The getter returns the captured start, so nothing is read from the owner.
    return To<float>(
        owner, [from] { return from; }, std::move(onValue), to, duration);
}

Tween& DOMove(Transform& transform, Vec3 end, float duration) {
    return AddVec3(
        transform, [&transform] { return transform.position(); },
        [&transform](Vec3 v) { transform.SetPosition(v); }, end, duration);
}

Tween& DOLocalMove(Transform& transform, Vec3 end, float duration) {
    return AddVec3(
        transform, [&transform] { return transform.localPosition(); },
        [&transform](Vec3 v) { transform.SetLocalPosition(v); }, end, duration);
}

Tween& DOScale(Transform& transform, Vec3 end, float duration) {
    return AddVec3(
        transform, [&transform] { return transform.localScale(); },
        [&transform](Vec3 v) { transform.SetLocalScale(v); }, end, duration);
}

Tween& DOScale(Transform& transform, float end, float duration) {
    return DOScale(transform, Vec3{end, end, end}, duration);
}

Tween& DOLocalRotate(Transform& transform, Vec3 end, float duration, RotateMode mode) {
    auto tween = std::make_shared<ValueTween<Vec3>>(
        &transform.gameObject(), [&transform] { return transform.localEulerAngles(); },
        [&transform](Vec3 v) { transform.SetLocalEulerAngles(v); }, end, duration);
    // Each axis takes its own short way; in another mode no resolver is set and the end stays as
    // given.
    if (mode == RotateMode::Fast) {
        tween->SetEndResolver([](Vec3 from, Vec3 to) {
            return Vec3{ShortTurn(from.x, to.x), ShortTurn(from.y, to.y), ShortTurn(from.z, to.z)};
        });
    }
    return TweenManager::Get().Add(std::move(tween));
}

Tween& DOPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
    // The punch is an offset from the start scale, not an end value. Vibrato 10 over 0.5 seconds
    // gives 5 segments; the count never drops below 2.
    return TweenManager::Get().Add(std::make_shared<PunchTween>(
        &transform.gameObject(), [&transform] { return transform.localScale(); },
        [&transform](Vec3 v) { transform.SetLocalScale(v); }, punch, duration, vibrato,
        elasticity));
}

Tween& DOPunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                       float elasticity) {
    return TweenManager::Get().Add(std::make_shared<PunchTween>(
        &transform.gameObject(), [&transform] { return transform.localPosition(); },
        [&transform](Vec3 v) { transform.SetLocalPosition(v); }, punch, duration, vibrato,
        elasticity));
}

Tween& DOPath(Transform& transform, std::vector<Vec3> waypoints, float duration) {
    return TweenManager::Get().Add(std::make_shared<PathTween>(
        &transform.gameObject(), [&transform] { return transform.position(); },
        [&transform](Vec3 v) { transform.SetPosition(v); }, std::move(waypoints), duration));
}

Tween& DOLocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration) {
    return TweenManager::Get().Add(std::make_shared<PathTween>(
        &transform.gameObject(), [&transform] { return transform.localPosition(); },
        [&transform](Vec3 v) { transform.SetLocalPosition(v); }, std::move(waypoints), duration));
}

// Fill the sequence before its first step, since tweens are refused once it has begun; an empty
// one has zero length and, without a delay, completes at that step.
TweenSequence& NewSequence(const Object* owner) {
    return TweenManager::Get().Add(std::make_shared<TweenSequence>(owner));
}

// Tweens nested in a sequence are passed over and not counted, since the sequence drives them.
int KillTweensOf(const Object* target, bool complete) {
    return TweenManager::Get().KillTweensOf(target, complete);
}

}  // namespace engine
