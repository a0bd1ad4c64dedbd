/*
 * Moves its object along a repeating sine wave, with the name choosing whether rotation, height or
 * scale follows it. Nothing moves until Play has given a name.
 */
#include "home/homescreen/CityAnimation.h"

#include <cmath>
#include <numbers>

#include "runtime/Time.h"
#include "runtime/Transform.h"

void CityAnimation::Play(const std::string& name) {
    name_ = name;
    elapsed_ = 0.0f;
    // The resting height is taken once. Reading it again on a replay in mid-bob would take the
    // shifted height as the base and let the city drift.
    if (!hasBase_) {
        baseY_ = transform().localPosition().y;
        hasBase_ = true;
    }
}

void CityAnimation::Update() {
    if (name_.empty()) return;
    elapsed_ = std::fmod(elapsed_ + engine::Time::deltaTime(), PERIOD_SECONDS);
    // One full turn per period: at 0.75 of 3 seconds the wave is 1, giving 3 degrees of sway, 14
    // units up or a scale of 1.035; at 2.25 seconds it is -1.
    const float wave = std::sin(elapsed_ / PERIOD_SECONDS * 2.0f * std::numbers::pi_v<float>);
    engine::Transform& t = transform();
    if (name_ == "sway") {
        t.SetLocalEulerAngles({0.0f, 0.0f, SWAY_DEGREES * wave});
    } else if (name_ == "bob") {
        engine::Vec3 p = t.localPosition();
        p.y = baseY_ + BOB_UNITS * wave;
        t.SetLocalPosition(p);
    } else if (name_ == "twinkle") {
        const float s = 1.0f + TWINKLE_SCALE * wave;
        t.SetLocalScale({s, s, 1.0f});
    }
}
