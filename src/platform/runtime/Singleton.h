// Single-instance helpers for managers.
//
// SingleInstance<T>: a manager placed in a scene claims the instance in its
// Awake; a second copy destroys its own object. Call ClaimInstance(keep)
// first thing in Awake and stop if it returns false.
//
// PluginSingleton<T>: a service manager created on first access and kept for
// the whole run. Asking for it after it was destroyed at quit returns null
// with a warning instead of creating a new one during shutdown.
#pragma once

#include <string>
#include <typeindex>

#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace engine {

template <class T>
class SingleInstance : public Component {
public:
    static T* Instance() { return instance().get(); }
    static bool HasInstance() { return static_cast<bool>(instance()); }

protected:
    // Returns false (and destroys this object) when another copy exists.
    bool ClaimInstance(bool keepAcrossScenes) {
        T* existing = instance().get();
        if (existing && existing != this) {
            Engine::Get().Destroy(gameObject());
            return false;
        }
        instance() = Ref<T>(static_cast<T*>(this));
        if (keepAcrossScenes) DontDestroyOnLoad(gameObject());
        return true;
    }

private:
    static Ref<T>& instance() {
        static Ref<T> ref;
        return ref;
    }
};

template <class T>
class PluginSingleton : public Component {
public:
    static T* Instance() {
        Engine& engine = Engine::Get();
        if (engine.WasSingletonDestroyed(typeid(T))) {
            Debug::LogWarning(
                "[Singleton] Singleton was already destroyed by quiting game. Returning null");
            return nullptr;
        }
        Ref<T>& ref = instance();
        if (!ref) {
            if (engine.quitting()) {
                Debug::LogWarning(
                    "[Singleton] Singleton was already destroyed by quiting game. Returning null");
                return nullptr;
            }
            GameObject* go = GameObject::Create(std::string("(singleton) ") + typeid(T).name());
            DontDestroyOnLoad(go);
            ref = Ref<T>(go->AddComponent<T>());
        }
        return ref.get();
    }
    static bool HasInstance() { return static_cast<bool>(instance()); }

    void OnDestroy() override {
        if (instance().get() == this) Engine::Get().MarkSingletonDestroyed(typeid(T));
    }

private:
    static Ref<T>& instance() {
        static Ref<T> ref;
        return ref;
    }
};

}  // namespace engine
