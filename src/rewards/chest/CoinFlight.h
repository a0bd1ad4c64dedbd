// CoinFlight: five pictures, one every 0.1 s, that burst from a point, scatter
// a little and fly to a target, each destroyed on arrival. Decoration only:
// the reward is stored before the flight starts. The chest and the chest
// room differ only in how far the pictures scatter.
#pragma once

#include <functional>
#include <string>

#include "runtime/Math.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

struct CoinFlightPlan {
    static constexpr int COUNT = 5;
    static constexpr float INTERVAL = 0.1f;

    engine::GameObject* layer = nullptr;  // the pictures are made under it
    std::string sprite;
    engine::Vec3 from;  // world positions
    engine::Vec3 to;
    float scatter = 1.0f;                  // how far along the drawn direction
    std::function<void()> onFirstArrived;  // coin 0 landed
    std::function<void()> onLastArrived;   // coin 4 landed
};

class CoinFlight {
public:
    // Runs on `owner`'s schedule: nothing more happens once it is destroyed.
    static void Start(engine::Component& owner, CoinFlightPlan plan);
    // The scatter point: from + scatter times the unit vector from a point
    // drawn in the square of 5 units around `from` back to `from`.
    static engine::Vec3 ScatterPoint(engine::Vec3 from, float scatter);
};
