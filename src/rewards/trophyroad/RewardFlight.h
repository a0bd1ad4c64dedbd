// RewardFlight: the flying pictures of a paid reward — up to six copies of
// the reward's picture burst out a little from where the reward was shown
// and fly to the balance it went into. Decoration only: the reward is stored
// before the flight starts, and the completion runs after 1 s whether or not
// any picture flies.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
class RectTransform;
}  // namespace engine

class RewardFlight {
public:
    static constexpr int MAX_PICTURES = 6;
    static constexpr float START_DELAY = 1.0f;
    static constexpr float SPACING = 0.1f;
    static constexpr float BURST_DISTANCE = 100.0f;
    static constexpr float SPREAD = 500.0f;

    // Copies of `sprite` under `layer` (a rect filling the screen), from
    // `from` to `to`; `owner` times the flight and ends it when it goes.
    static void Fly(engine::Component& owner, engine::RectTransform& layer,
                    const std::string& sprite, engine::RectTransform& from,
                    engine::RectTransform& to, int count, std::function<void()> onComplete = {});
    // How many pictures fly for a reward of `amount`.
    static int PictureCount(int amount);
};
