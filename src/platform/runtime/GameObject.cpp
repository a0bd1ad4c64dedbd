/*
 * Keeps game objects in a tree where a parent owns its children and components, and a scene owns
 * the parentless roots. Moves go through Detach, which hands ownership out, and then into Adopt or
 * a scene's root list. Changes of parent, active flag or components raise a shared tree version,
 * which makes each object's remembered active state stale. SetActive and SetParent compare that
 * state before and after the change, and run component hooks down the subtree only when it
 * differs. Each object also stays listed in the engine's name index from construction to
 * destruction.
 */
#include "runtime/GameObject.h"

#include <algorithm>

#include "runtime/Engine.h"
#include "runtime/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, NameIndex& names) : transform_(*this), names_(&names) {
    Object::SetName(std::move(name));
    names_->Add(*this, this->name());
}

// The index entry goes first, while the name it is filed under still exists. Children die before
// this object's own components.
GameObject::~GameObject() {
    names_->Remove(*this, name());
    Release();
    // Children and components go with their parent; handles already read null
    // for them because the engine released the whole subtree first.
    children_.clear();
    ForgetLookups();
    components_.clear();
}

// The index is keyed by name, so the entry must be removed under the old name before the new one
// is stored.
void GameObject::SetName(std::string name) {
    if (name == this->name()) return;
    names_->Remove(*this, this->name());
    Object::SetName(std::move(name));
    names_->Add(*this, this->name());
}

// Needs a current engine, since Engine::Get aborts without one. With no parent, the object becomes
// the last root of the scene that takes new objects.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), Engine::Get().names()));
    GameObject* raw = go.get();
    if (parent) {
        parent->Adopt(std::move(go), -1);
    } else {
        Scene& scene = Engine::Get().scenes().SceneForNewObjects();
        raw->rootScene_ = &scene;
        scene.roots_.push_back(std::move(go));
    }
    return raw;
}

// Only a root holds its scene, so the answer comes from the top of the parent chain; it is null
// while that top is detached.
Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->rootScene_;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Counts an object as its own ancestor, which also lets SetParent refuse to put an object under
// itself.
bool GameObject::IsAncestorOf(const GameObject* other) const {
    for (const GameObject* p = other; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

// The object must be in a parent's or a scene's list. The caller becomes the owner: dropping the
// result deletes the whole subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>& siblings =
        parent_ ? parent_->children_ : rootScene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    rootScene_ = nullptr;
    TreeChanged();
    return self;
}

// An index below zero or past the end appends: with 3 children, -1 and 7 both give place 3.
void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->rootScene_ = nullptr;
    TreeChanged();
    int n = childCount();
    if (index < 0 || index > n) index = n;
    children_.insert(children_.begin() + index, std::move(child));
}

bool GameObject::SetParent(GameObject* newParent, int index) {
    if (newParent == parent_ && index < 0) {
        if (!newParent) return true;
        SetAsLastSibling();
        return true;
    }
    if (newParent && IsAncestorOf(newParent)) return false;
    bool wasActive = activeInHierarchy();
    // Read before Detach, which clears the link; a move to the root level stays in this same
    // scene.
    Scene* scene = this->scene();
    std::unique_ptr<GameObject> self = Detach();
    if (newParent) {
        newParent->Adopt(std::move(self), index);
    } else {
        std::vector<std::unique_ptr<GameObject>>& roots = scene->roots_;
        int n = static_cast<int>(roots.size());
        if (index < 0 || index > n) index = n;
        self->rootScene_ = scene;
        roots.insert(roots.begin() + index, std::move(self));
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
    return true;
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : rootScene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// The index is the final place. Moving A to 2 in A, B, C first leaves B, C, then inserts at the
// end: B, C, A.
void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : rootScene_->roots_;
    int from = GetSiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    if (index < 0 || index > last) index = last;
    if (from == index || from < 0) return;
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

// The path starts below this object, one child name per slash, and the first live match wins at
// each level. An empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name() == part && !child->IsDestroying()) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

// Depth first, starting with this object, and inactive objects count too.
GameObject* GameObject::FindInChildren(std::string_view name) {
    if (this->name() == name && !IsDestroying()) return this;
    for (const auto& child : children_) {
        if (GameObject* found = child->FindInChildren(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name();
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name() + "/" + path;
    return path;
}

bool GameObject::activeInHierarchy() const {
    // Asked for every component every frame: remembered until the tree or
    // an active flag changes.
    if (activeVersion_ != treeVersion_) {
        // The recursion refreshes stale ancestors as well, so siblings asked next stop at their
        // parent's remembered value.
        activeCached_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
        activeVersion_ = treeVersion_;
    }
    return activeCached_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // no hooks run.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    TreeChanged();
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool nowActive) {
    // Hooks may change the tree under us, so walk by handles, not pointers.
    std::vector<Ref<GameObject>> subtree;
    ForEachInSubtree([&](GameObject& go) { subtree.emplace_back(&go); });
    for (const auto& ref : subtree) {
        GameObject* go = ref.get();
        if (!go) continue;
        // A descendant switched off by its own flag stays as it was.
        if (go->activeInHierarchy() != nowActive) continue;
        // Handles again, because a hook may add or destroy components of this very object.
        std::vector<Ref<Component>> components;
        for (const auto& c : go->components_) components.emplace_back(c.get());
        for (const auto& c : components) {
            if (Component* comp = c.get()) {
                if (nowActive) {
                    comp->ActivateHooks();
                } else {
                    comp->DeactivateHooks();
                    // As on the real engine, an inactive object's sequences end.
                    Engine::Get().coroutines().StopOwnedBy(comp);
                }
            }
        }
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ForgetLookups();
    TreeChanged();
    // Registration queues the component for Start, which the frame loop calls later; the
    // activation hooks run right here if the object is active.
    Engine::Get().RegisterComponent(raw);
    if (activeInHierarchy()) raw->ActivateHooks();
    return raw;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

}  // namespace engine
