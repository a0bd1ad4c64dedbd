// CityAnimation: the home city's simple looping animation, named by the
// city's animationName: "sway" rocks it, "bob" floats it up and down,
// "twinkle" pulses its size. An unknown name holds it still.
#pragma once

#include <string>

#include "runtime/Component.h"

class CityAnimation : public engine::Component {
public:
    static constexpr float PERIOD_SECONDS = 3.0f;
    static constexpr float SWAY_DEGREES = 3.0f;
    static constexpr float BOB_UNITS = 14.0f;
    static constexpr float TWINKLE_SCALE = 0.035f;

    // Plays `name` from its start, looping.
    void Play(const std::string& name);
    const std::string& playing() const { return name_; }

    void Update() override;

private:
    std::string name_;
    float elapsed_ = 0.0f;
    float baseY_ = 0.0f;
    bool hasBase_ = false;
};
