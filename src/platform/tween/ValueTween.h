// ValueTween: tweens one value of type float, Vec2, Vec3 or Color from what
// its getter returns when the delay ends to an end value, through a setter.
// Every shortcut (move, scale, rotate, fade, fill) is one of these.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "runtime/Math.h"
#include "tween/Tween.h"

namespace engine {

namespace tweenvalue {

inline float Blend(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Blend(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Blend(Vec3 a, Vec3 b, float t) {
    return Lerp(a, b, t);
}
inline Color Blend(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

inline float Offset(float a, float b) {
    return a + b;
}
inline Vec2 Offset(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Offset(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

}  // namespace tweenvalue

// The types a value tween can animate.
template <class T>
concept Tweenable = requires(T a, T b, float t) {
    { tweenvalue::Blend(a, b, t) } -> std::same_as<T>;
    { tweenvalue::Offset(a, b) } -> std::same_as<T>;
};

template <Tweenable T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Turns the asked end into the real one once the start is known
    // (rotations taking the short way round).
    using EndResolver = std::function<T(T start, T end)>;

    ValueTween(const Object* target, Getter getter, Setter setter, T end, float duration)
        : Tween(target, duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endAsked_(end) {}

    void SetEndResolver(EndResolver resolver) { resolveEnd_ = std::move(resolver); }
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void Begin() override {
        start_ = getter_ ? getter_() : T{};
        end_ = IsRelative() ? tweenvalue::Offset(start_, endAsked_) : endAsked_;
        if (resolveEnd_) end_ = resolveEnd_(start_, end_);
    }

    void Render(double position, double /*previous*/, bool /*silent*/) override {
        float f = EasedFraction(position);
        // The exact end at fraction 1, so a finished tween lands where it was sent.
        if (setter_) setter_(f == 1.0f ? end_ : tweenvalue::Blend(start_, end_, f));
    }

private:
    Getter getter_;
    Setter setter_;
    EndResolver resolveEnd_;
    T endAsked_;
    T start_{};
    T end_{};
};

}  // namespace engine
