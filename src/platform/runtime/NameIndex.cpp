/*
 * Files each object under its name in a list, and the object's own slot remembers its position
 * there. The name passed to Remove must be the one it was added under, since that picks the list.
 */
#include "runtime/NameIndex.h"

#include "runtime/GameObject.h"

namespace engine {

void NameIndex::Add(GameObject& go, std::string_view name) {
    Slot& slot = go.nameSlot_;
    if (slot.listed) return;
    auto it = byName_.find(name);
    if (it == byName_.end())
        it = byName_.emplace(std::string(name), std::vector<GameObject*>{}).first;
    slot.at = it->second.size();
    slot.listed = true;
    it->second.push_back(&go);
}

void NameIndex::Remove(GameObject& go, std::string_view name) {
    Slot& slot = go.nameSlot_;
    if (!slot.listed) return;
    slot.listed = false;
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    std::vector<GameObject*>& objects = it->second;
    if (slot.at >= objects.size() || objects[slot.at] != &go) return;
    // The last one takes the leaver's place.
    GameObject* last = objects.back();
    // With objects A, B, C, removing A gives C, B: C moves to position 0 and its slot must follow,
    // or its own removal would miss.
    objects[slot.at] = last;
    last->nameSlot_.at = slot.at;
    objects.pop_back();
    if (objects.empty()) byName_.erase(it);
}

const std::vector<GameObject*>& NameIndex::Find(std::string_view name) const {
    static const std::vector<GameObject*> none;
    auto it = byName_.find(name);
    return it == byName_.end() ? none : it->second;
}

}  // namespace engine
