/*
 * Pairs the enable and disable hooks, and forwards timers and coroutines to the engine with this
 * component as owner. SetEnabled runs hooks only while the object is active in the hierarchy;
 * enableCalled_ records which hook is due, so neither runs twice in a row.
 */
#include "runtime/Component.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Counted even when the object is inactive and no hook runs.
    ++enabledVersion_;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        ActivateHooks();
    } else {
        DeactivateHooks();
    }
}

void Component::ActivateHooks() {
    if (IsDestroying()) return;
    // Awake may destroy this component; the Ref then turns null and the members must not be
    // touched.
    Ref<Component> self(this);
    if (!awoken_) {
        awoken_ = true;
        Awake();
        if (!self) return;
    }
    // Awake may also have disabled it, or already caused OnEnable through SetEnabled.
    if (enabled_ && !enableCalled_ && gameObject_->activeInHierarchy()) {
        enableCalled_ = true;
        OnEnable();
    }
}

void Component::DeactivateHooks() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    OnDisable();
}

void Component::Invoke(std::function<void()> action, float delaySeconds) {
    Engine::Get().scheduler().After(delaySeconds, std::move(action), this, TimeBase::Scaled);
}

void Component::InvokeRealtime(std::function<void()> action, float delaySeconds) {
    Engine::Get().scheduler().After(delaySeconds, std::move(action), this, TimeBase::Unscaled);
}

int Component::StartCoroutine(Sequence sequence) {
    return Engine::Get().coroutines().Start(std::move(sequence), this);
}

void Component::StopCoroutine(int id) {
    Engine::Get().coroutines().Stop(id);
}

void Component::StopAllCoroutines() {
    Engine::Get().coroutines().StopOwnedBy(this);
}

}  // namespace engine
