// ParticleBurst: light-weight particles for reward bursts and sparkles. Burst
// throws sprites out from the object with random speed, direction, spin and
// lifetime, and fades them out; FlyTo bursts them and then sends each one to
// a target (coins flying to the coin counter), reporting every arrival. All
// random draws come from the engine's Random, so runs repeat with a seed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "ui/Graphic.h"

namespace engine {

class ParticleBurst : public Graphic {
public:
    ParticleBurst() { raycastTarget = false; }

    std::string sprite;  // empty: solid squares of the colour
    Vec2 particleSize{40.0f, 40.0f};
    float speedMin = 300.0f;  // canvas units per second
    float speedMax = 800.0f;
    float angleMin = 0.0f;  // degrees, 0 to the right, 90 up
    float angleMax = 360.0f;
    float lifetimeMin = 0.6f;  // seconds
    float lifetimeMax = 1.0f;
    float gravity = 0.0f;  // canvas units per second squared, downwards
    float drag = 2.0f;     // share of the speed lost per second
    float startScaleMin = 0.8f;
    float startScaleMax = 1.2f;
    float endScale = 0.3f;    // of the start scale, at the end of life
    float spinMin = -180.0f;  // degrees per second
    float spinMax = 180.0f;
    float fadeFrom = 0.6f;         // share of the life after which it fades
    bool useUnscaledTime = false;  // keep moving while the game is frozen

    void Burst(int count);
    // Bursts count particles that, after about spreadSeconds, fly to the
    // target's centre in flySeconds. onArrive runs once per particle that
    // arrives, onAllArrived after the last one. A target destroyed on the
    // way is flown to where it was last seen.
    void FlyTo(int count, Ref<RectTransform> target, float flySeconds = 0.6f,
               float spreadSeconds = 0.25f, std::function<void()> onArrive = {},
               std::function<void()> onAllArrived = {});
    // The same towards a fixed canvas point.
    void FlyToPoint(int count, Vec2 canvasPoint, float flySeconds = 0.6f,
                    float spreadSeconds = 0.25f, std::function<void()> onArrive = {},
                    std::function<void()> onAllArrived = {});
    // Drops every particle; pending fly callbacks never run.
    void Clear();
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void Update() override;
    void Draw(DisplayListWriter& out, const UiDrawState& state) override;

private:
    struct Particle {
        Vec2 position;  // world, y up
        Vec2 velocity;
        float age = 0.0f;
        float life = 1.0f;
        float scale = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        int group = 0;        // 0: plain burst
        float spread = 0.0f;  // fly: seconds before it heads for the target
        Vec2 flyFrom;
        bool flying = false;
        bool arrived = false;
    };
    struct FlyGroup {
        Ref<RectTransform> target;
        bool followsTarget = false;
        Vec2 lastTarget;  // world, y up
        float duration = 0.6f;
        int remaining = 0;
        std::function<void()> onArrive;
        std::function<void()> onAllArrived;
    };

    Particle Spawn();
    void StartFly(int count, FlyGroup group, float spreadSeconds);
    void Simulate(Particle& p, float dt);

    std::vector<Particle> particles_;
    std::map<int, FlyGroup> groups_;
    int nextGroup_ = 1;
};

}  // namespace engine
