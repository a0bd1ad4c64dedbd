/*
 * Creates the judging's particles as children of this component's object. Bursts and part scores
 * share Spawn but end differently: Burst animates its sprites and destroys them itself, while a
 * part sprite is handed back still and stays until the caller destroys it.
 */
#include "match/fashion/MatchEffects.h"

#include <cmath>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

constexpr engine::Vec2 PARTICLE_SIZE{56.0f, 56.0f};

}  // namespace

engine::GameObject* MatchEffects::Spawn(engine::Vec3 at, const std::string& sprite) {
    engine::RectTransform* rt =
        UiRect::Create("Particle", gameObject(), UiPlace::At({0, 0}, PARTICLE_SIZE));
    UiImage::Add(rt, sprite, false);
    // The particle is first placed at the layer's origin and then moved to the target's position,
    // with z flattened to 0.
    rt->transform().SetPosition({at.x, at.y, 0.0f});
    return rt->gameObject();
}

void MatchEffects::Burst(engine::Vec3 at, const std::string& sprite, float radius) {
    for (int i = 0; i < BURST_COUNT; ++i) {
        engine::GameObject* p = Spawn(at, sprite);
        // The angle covers a full turn, 2 pi. The distance stays between half the radius and the
        // whole, so a radius of 260 throws sprites 130 to 260 away and leaves the middle open.
        float a = engine::Random::Range(0.0f, 6.2831853f);
        float r = engine::Random::Range(radius * 0.5f, radius);
        engine::Vec3 to{at.x + r * std::cos(a), at.y + r * std::sin(a), 0.0f};
        auto* image = p->GetComponent<engine::Image>();
        engine::DOMove(p->transform(), to, BURST_SECONDS).SetEase(engine::Ease::OutQuad);
        // The fade owns the particle's end: it runs as long as the move, and its completion
        // destroys the object.
        engine::To<float>(
            image, [image] { return image->color.a; }, [image](float v) { image->color.a = v; },
            0.0f, BURST_SECONDS)
            .OnComplete([p] { engine::Engine::Get().Destroy(p); });
    }
}

void MatchEffects::StartFxEnemyAppear() {
    engine::Vec3 at =
        enemyAppearTarget ? enemyAppearTarget->transform().position() : transform().position();
    Burst(at, SPRITE_SPARKLE, 260.0f);
}

void MatchEffects::StartFxWinner(engine::Vec3 at) {
    Burst(at, SPRITE_SPARKLE, 420.0f);
}

engine::GameObject* MatchEffects::SpawnPartMyFx(engine::Vec3 target) {
    return Spawn(target, SPRITE_PART_MY);
}

engine::GameObject* MatchEffects::SpawnPartEnemyFx(engine::Vec3 target) {
    return Spawn(target, SPRITE_PART_ENEMY);
}

int MatchEffects::liveParticles() const {
    // Objects already marked for destruction can still be children, so they are left out of the
    // count.
    int n = 0;
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (!gameObject()->GetChild(i)->IsDestroying()) ++n;
    return n;
}
