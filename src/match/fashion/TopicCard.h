// TopicCard: one card of the matchmaking topic wheel. Four cards cycle
// through four steps: 0 at the back, 1 behind, 2 at the front (full size,
// opaque), 3 leaving (transparent, moved behind the others).
#pragma once

#include <array>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Image;
}

class TopicCard : public engine::Component {
public:
    static constexpr int max_step = 3;
    static constexpr float animation_duration = 0.15f;
    static constexpr float FADE_SECONDS = 0.05f;
    static constexpr std::array<float, 4> listScale{0.8f, 0.9f, 1.0f, 0.8f};
    static constexpr std::array<float, 4> listPositionY{100.0f, 50.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 4> listFadeAlpha{0.8f, 0.9f, 1.0f, 0.0f};

    int currentStep = 0;  // authored starting step, 0..3
    engine::Ref<engine::Image> image;

    void OnNextStep();
    // Puts the card at its step at once (the wheel's starting layout).
    void UpdateStepView();

private:
    int Step() const;
};
