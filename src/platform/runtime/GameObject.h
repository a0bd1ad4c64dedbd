// GameObject: a node of the scene tree. It has a name, an active flag, a
// transform, ordered children (the child order is the drawing order) and
// components. Objects are owned by their parent or, at the root, by their
// scene; code elsewhere keeps Ref<GameObject>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Component.h"
#include "runtime/NameIndex.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Makes a new object under parent, or at the root of the active scene
    // (the scene being built, during a scene load) when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    void SetName(std::string name) override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when index is out of range.
    GameObject* GetChild(int index) const;
    // Moves this object under newParent (null: to the root of its scene) at
    // index (-1: last). Refuses to make an object its own ancestor.
    bool SetParent(GameObject* newParent, int index = -1);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    // The first object of that name in this subtree (depth first, self included).
    GameObject* FindInChildren(std::string_view name);
    // Visits this object and every descendant, depth first, in drawing order.
    template <class F>
    void ForEachInSubtree(F&& f);
    std::string Path() const;

    // Active state.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <class T>
    T* GetComponentInParent() const;
    // Calls f(T&) for each component of type T not being destroyed, in
    // component order. f must not add or remove components here.
    template <class T, class F>
    void ForEachComponentOf(F&& f) const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

    // Changes whenever any object moves in the tree or changes its active
    // flag, or a component comes, goes or starts being destroyed, so that an
    // answer worked out from the tree can tell when it is stale.
    static std::uint64_t treeVersion() { return treeVersion_; }

private:
    friend class Engine;
    friend class NameIndex;
    friend class Scene;
    friend class SceneManager;
    GameObject(std::string name, NameIndex& names);

    Component* Attach(std::unique_ptr<Component> component);
    // Runs the enable/disable hooks of the subtree after an activity change.
    void PropagateActive(bool nowActive);
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, int index);
    bool IsAncestorOf(const GameObject* other) const;

    // What a lookup by type found: the first component of that type (as
    // Component, to read its destroying flag, and as the type itself) and
    // how many there are. Only adding or removing a component changes it,
    // and both forget every answer.
    struct TypedLookup {
        const void* type;
        Component* first;
        void* firstAsType;
        int count;
    };
    template <class T>
    struct TypeKey {
        static inline const char id = 0;
    };
    template <class T>
    TypedLookup Lookup() const;
    template <class T>
    T* FirstAliveComponent() const;
    void ForgetLookups() const { lookups_.clear(); }
    static void TreeChanged() { ++treeVersion_; }

    Transform transform_;
    NameIndex* names_;  // the engine's, which outlives every object
    NameIndex::Slot nameSlot_;
    GameObject* parent_ = nullptr;
    Scene* rootScene_ = nullptr;  // set on root objects only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    mutable std::vector<TypedLookup> lookups_;
    mutable std::uint64_t activeVersion_ = 0;
    mutable bool activeCached_ = false;
    static inline std::uint64_t treeVersion_ = 1;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
GameObject::TypedLookup GameObject::Lookup() const {
    const void* key = &TypeKey<T>::id;
    for (const TypedLookup& e : lookups_) {
        if (e.type == key) return e;
    }
    TypedLookup found{key, nullptr, nullptr, 0};
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if (found.count++ == 0) {
                found.first = c.get();
                found.firstAsType = const_cast<void*>(static_cast<const void*>(t));
            }
        }
    }
    lookups_.push_back(found);
    return found;
}

template <class T>
T* GameObject::FirstAliveComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    TypedLookup found = Lookup<T>();
    if (found.count == 0) return nullptr;
    if (!found.first->IsDestroying()) return static_cast<T*>(found.firstAsType);
    // The first one is on its way out; a later one may stand in for it.
    return found.count > 1 ? FirstAliveComponent<T>() : nullptr;
}

template <class T, class F>
void GameObject::ForEachComponentOf(F&& f) const {
    TypedLookup found = Lookup<T>();
    if (found.count == 0) return;
    if (found.count == 1) {
        if (!found.first->IsDestroying()) f(*static_cast<T*>(found.firstAsType));
        return;
    }
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
    }
}

template <class F>
void GameObject::ForEachInSubtree(F&& f) {
    f(*this);
    // Index loop: a visitor may add children, which are then visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInSubtree(f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> out;
    ForEachInSubtree([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        go.ForEachComponentOf<T>([&](T& t) { out.push_back(&t); });
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_) {
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
