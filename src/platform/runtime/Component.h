// Component: behaviour attached to a game object. The engine calls its
// lifecycle hooks: Awake when it first becomes active, OnEnable/OnDisable as
// it becomes active and enabled or stops being so, Start before its first
// Update, then Update and LateUpdate every frame, OnDestroy when it goes, and
// the application hooks on pause, focus and quit. A component whose type has
// no Update (or LateUpdate) of its own is called for it once and then left
// out of that walk, so plain rects, images and texts cost nothing per frame.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"

namespace engine {

class GameObject;
class Transform;
class Sequence;

class Component : public Object {
public:
    Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Changes whenever any component is enabled or disabled.
    static std::uint64_t enabledVersion() { return enabledVersion_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Scheduled work owned by this component: it never runs once the
    // component is destroyed.
    void Invoke(std::function<void()> action, float delaySeconds);
    void InvokeRealtime(std::function<void()> action, float delaySeconds);
    int StartCoroutine(Sequence sequence);
    void StopCoroutine(int id);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Engine;

    // The per-frame hooks, for subclasses to override. These base versions
    // only note that the type has none; they are private so that no subclass
    // can call them and be dropped from the walk by mistake.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }

    // Runs the enable hooks after the owner became active (Awake first time).
    void ActivateHooks();
    void DeactivateHooks();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    std::uint64_t registrationOrder_ = 0;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    static inline std::uint64_t enabledVersion_ = 1;
};

}  // namespace engine
