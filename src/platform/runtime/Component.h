// Component: behaviour attached to a game object. The engine calls its
// lifecycle hooks: Awake when it first becomes active, OnEnable/OnDisable as
// it becomes active and enabled or stops being so, Start before its first
// Update, then Update and LateUpdate every frame, OnDestroy when it goes, and
// the application hooks on pause, focus and quit.
#pragma once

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

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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

    // Runs the enable hooks after the owner became active (Awake first time).
    void ActivateHooks();
    void DeactivateHooks();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
