// MatchEffects: the particle bursts of the judging — the opponent's
// entrance, the winner, and one burst per scored doll part. Each burst is a
// small set of sprites on the effect layer that spread, fade and are
// destroyed; a part burst keeps one sprite for the flight to the score.
#pragma once

#include <string>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class MatchEffects : public engine::Component {
public:
    static constexpr int BURST_COUNT = 10;
    static constexpr float BURST_SECONDS = 0.6f;
    static constexpr const char* SPRITE_SPARKLE = "Match/Judge/sparkle";
    static constexpr const char* SPRITE_PART_MY = "Match/Judge/part_my";
    static constexpr const char* SPRITE_PART_ENEMY = "Match/Judge/part_enemy";

    engine::Ref<engine::RectTransform> enemyAppearTarget;
    engine::Ref<engine::RectTransform> winnerTarget;

    void StartFxEnemyAppear();
    void StartFxWinner(engine::Vec3 at);
    // A part-score particle at the target's x and y (z = 0); kept for its
    // flight, and destroyed by whoever flies it.
    engine::GameObject* SpawnPartMyFx(engine::Vec3 target);
    engine::GameObject* SpawnPartEnemyFx(engine::Vec3 target);
    int liveParticles() const;

private:
    void Burst(engine::Vec3 at, const std::string& sprite, float radius);
    engine::GameObject* Spawn(engine::Vec3 at, const std::string& sprite);
};
