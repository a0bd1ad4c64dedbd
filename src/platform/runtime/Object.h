// Object and Ref: the base of every game object and component, and the safe
// handle other code keeps to one. The engine owns objects; everyone else holds
// a Ref<T>, which reads as null once the object is destroyed, so a destroyed
// popup can never be touched through a stale pointer.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    // Virtual: a game object keeps its engine's index of names up to date.
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True from the moment Destroy was asked for until the object is gone.
    bool IsDestroying() const { return destroying_; }

    // The shared cell that handles read; cleared when the object dies.
    struct Cell {
        Object* target;
    };
    const std::shared_ptr<Cell>& cell() const { return cell_; }

protected:
    // Called by the owner just before deletion, so that handles read null
    // even while the derived destructor runs.
    void Release() { cell_->target = nullptr; }

private:
    friend class Engine;
    friend class GameObject;

    std::string name_;
    std::shared_ptr<Cell> cell_;
    bool destroying_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : cell_(target ? static_cast<const Object*>(target)->cell() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!cell_ || !cell_->target) return nullptr;
        return static_cast<T*>(cell_->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { cell_.reset(); }

    // True when this handle was ever set and its object is now gone.
    bool IsExpired() const { return cell_ && !cell_->target; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<Object::Cell> cell_;
};

// A handle to any object, for owners of scheduled work and tweens.
using WeakObject = std::weak_ptr<Object::Cell>;

inline WeakObject WeakOf(const Object* object) {
    return object ? WeakObject(object->cell()) : WeakObject();
}

// True when the owner given by WeakOf is still alive and not being destroyed.
inline bool IsAlive(const WeakObject& owner) {
    auto cell = owner.lock();
    return cell && cell->target && !cell->target->IsDestroying();
}

}  // namespace engine
