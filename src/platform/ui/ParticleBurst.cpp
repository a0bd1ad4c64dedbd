/*
 * Spawns, moves and draws small sprites that burst from the object's world position and fade, or
 * that spread for a moment, fly to a target and report their arrival. Each flight is an entry in
 * groups_ whose particles carry its id, while id 0 marks a plain burst. Update refreshes the
 * targets, advances the particles, removes finished ones and runs callbacks last. Positions stay
 * in y-up world space until Draw turns them into canvas points.
 */
#include "ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace engine {

// The chain is synced first because the Transform is written lazily and its position could be
// stale. An angle of 90 degrees gives a velocity straight up. Life is at least 0.01 because Draw
// divides by it. Adding or reordering a random draw changes what a given seed produces.
ParticleBurst::Particle ParticleBurst::Spawn() {
    rectTransform().SyncChain();
    Vec3 origin = transform().position();
    Particle p;
    p.position = {origin.x, origin.y};
    float angle = Random::Range(angleMin, angleMax) * std::numbers::pi_v<float> / 180.0f;
    float speed = Random::Range(speedMin, speedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = std::max(0.01f, Random::Range(lifetimeMin, lifetimeMax));
    p.scale = Random::Range(startScaleMin, startScaleMax);
    p.rotation = Random::Range(0.0f, 360.0f);
    p.spin = Random::Range(spinMin, spinMax);
    return p;
}

void ParticleBurst::Burst(int count) {
    for (int i = 0; i < count; ++i) particles_.push_back(Spawn());
}

void ParticleBurst::StartFly(int count, FlyGroup group, float spreadSeconds) {
    if (count <= 0) {
        // Nothing to fly: report at once, as an empty reward would.
        if (group.onAllArrived) group.onAllArrived();
        return;
    }
    int id = nextGroup_++;
    group.remaining = count;
    // Update divides a flight's age by this, so it must stay above zero.
    group.duration = std::max(0.01f, group.duration);
    groups_.emplace(id, std::move(group));
    // With spreadSeconds 0.25 each particle waits between 0.15 and 0.25 seconds before it flies; a
    // negative value counts as zero.
    for (int i = 0; i < count; ++i) {
        Particle p = Spawn();
        p.group = id;
        // Staggered starts make the coins arrive one after another.
        p.spread = std::max(0.0f, spreadSeconds) * Random::Range(0.6f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleBurst::FlyTo(int count, Ref<RectTransform> target, float flySeconds,
                          float spreadSeconds, std::function<void()> onArrive,
                          std::function<void()> onAllArrived) {
    FlyGroup g;
    if (RectTransform* t = target.get()) {
        Vec3 w = UiScreen::Get().CanvasToWorld(t->CanvasCenter());
        g.lastTarget = {w.x, w.y};
        // Set only when the target exists at the start. If it vanishes later, lastTarget keeps the
        // last point read from it.
        g.followsTarget = true;
    } else {
        // No target: fly to where the burst starts, so the callbacks still come.
        rectTransform().SyncChain();
        Vec3 o = transform().position();
        g.lastTarget = {o.x, o.y};
    }
    g.target = target;
    g.duration = flySeconds;
    g.onArrive = std::move(onArrive);
    g.onAllArrived = std::move(onAllArrived);
    StartFly(count, std::move(g), spreadSeconds);
}

void ParticleBurst::FlyToPoint(int count, Vec2 canvasPoint, float flySeconds, float spreadSeconds,
                               std::function<void()> onArrive, std::function<void()> onAllArrived) {
    FlyGroup g;
    Vec3 w = UiScreen::Get().CanvasToWorld(canvasPoint);
    g.lastTarget = {w.x, w.y};
    g.duration = flySeconds;
    g.onArrive = std::move(onArrive);
    g.onAllArrived = std::move(onAllArrived);
    StartFly(count, std::move(g), spreadSeconds);
}

void ParticleBurst::Clear() {
    particles_.clear();
    groups_.clear();
}

void ParticleBurst::Simulate(Particle& p, float dt) {
    p.age += dt;
    p.rotation += p.spin * dt;
    // With drag 2 and dt 0.1 the particle keeps 0.8 of its velocity. The floor at zero stops a
    // long frame from reversing it.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    p.velocity = p.velocity * keep;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
}

void ParticleBurst::Update() {
    float dt =
        useUnscaledTime ? Engine::Get().time().unscaledDeltaTime : Engine::Get().time().deltaTime;
    // Targets are read once per group before any particle moves, so a whole group heads for the
    // same point this frame.
    for (auto& [id, g] : groups_) {
        if (!g.followsTarget) continue;
        if (RectTransform* t = g.target.get()) {
            Vec3 w = UiScreen::Get().CanvasToWorld(t->CanvasCenter());
            g.lastTarget = {w.x, w.y};
        }
    }
    std::vector<int> arrivals;  // group of each particle that arrived
    for (Particle& p : particles_) {
        if (p.group == 0) {
            Simulate(p, dt);
            continue;
        }
        auto group = groups_.find(p.group);
        if (group == groups_.end()) {
            p.group = 0;  // its flight was dropped; let it fade out as a burst
            continue;
        }
        const FlyGroup& g = group->second;
        // While spreading it moves like a plain burst. Once age reaches spread, flyFrom fixes the
        // start of the flight and age restarts at zero, as from then on it measures flight time.
        if (!p.flying) {
            Simulate(p, dt);
            if (p.age < p.spread) continue;
            p.flying = true;
            p.flyFrom = p.position;
            p.age = 0.0f;
            continue;
        }
        p.age += dt;
        p.rotation += p.spin * dt;
        // Halfway through the duration t is 0.5 and eased is 0.25, a quarter of the way. The cap
        // at 1 makes the last step land on the target however long the frame was.
        float t = std::min(1.0f, p.age / g.duration);
        // Speeding up towards the target.
        float eased = t * t;
        p.position = p.flyFrom + (g.lastTarget - p.flyFrom) * eased;
        if (t >= 1.0f) {
            p.arrived = true;
            arrivals.push_back(p.group);
        }
    }
    // Life ends plain particles only; a particle in a group stays until it arrives.
    std::erase_if(particles_,
                  [](const Particle& p) { return p.group == 0 ? p.age >= p.life : p.arrived; });

    // Callbacks last, on copies: one may destroy this burst or clear it.
    Ref<ParticleBurst> self(this);
    // Each id is looked up afresh, because the previous callback may have changed groups_.
    for (int group : arrivals) {
        auto it = groups_.find(group);
        if (it == groups_.end()) continue;
        // Copied, since later arrivals of the group need it too. onAllArrived is moved out before
        // the group is erased, so neither callback lives in the map while it runs.
        auto onArrive = it->second.onArrive;
        bool last = --it->second.remaining <= 0;
        auto onAll = last ? std::move(it->second.onAllArrived) : std::function<void()>();
        if (last) groups_.erase(it);
        if (onArrive) onArrive();
        if (!self) return;
        if (onAll) onAll();
        if (!self) return;
    }
}

void ParticleBurst::Draw(DisplayListWriter& out, const UiDrawState& state) {
    Color base = DrawColor(state);
    if (base.a <= 0.0f) return;
    const UiScreen& screen = UiScreen::Get();
    for (const Particle& p : particles_) {
        float alpha = 1.0f, size = p.scale;
        if (p.group == 0) {
            float u = std::clamp(p.age / p.life, 0.0f, 1.0f);
            size *= std::lerp(1.0f, endScale, u);
            // Kept below 1 so the division below has a non-zero divisor. With fadeFrom 0.6, a
            // particle at 0.8 of its life gets alpha 0.5.
            float fadeStart = std::clamp(fadeFrom, 0.0f, 0.999f);
            if (u > fadeStart) alpha = 1.0f - (u - fadeStart) / (1.0f - fadeStart);
        }
        if (alpha <= 0.0f) continue;
        Vec2 c = screen.WorldToCanvas({p.position.x, p.position.y, 0.0f});
        float w = particleSize.x * size, h = particleSize.y * size;
        DrawCommand& cmd = out.Add();
        cmd.kind = sprite.empty() ? DrawCommand::Kind::SolidRect : DrawCommand::Kind::Sprite;
        cmd.sprite = sprite;
        cmd.rect = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        cmd.pivot = c;
        // The sign flips because y runs up in the world and down on the canvas.
        cmd.rotation = -p.rotation;
        cmd.color = base;
        cmd.color.a *= alpha;
        if (state.clipped) cmd.clip = state.clip;
    }
}

}  // namespace engine
