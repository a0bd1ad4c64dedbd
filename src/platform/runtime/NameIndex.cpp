#include "runtime/NameIndex.h"

#include <algorithm>

namespace engine {

void NameIndex::Add(GameObject* go, std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end())
        it = byName_.emplace(std::string(name), std::vector<GameObject*>{}).first;
    it->second.push_back(go);
    ++count_;
}

void NameIndex::Remove(GameObject* go, std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    std::vector<GameObject*>& objects = it->second;
    auto at = std::find(objects.begin(), objects.end(), go);
    if (at == objects.end()) return;
    objects.erase(at);
    --count_;
    if (objects.empty()) byName_.erase(it);
}

const std::vector<GameObject*>& NameIndex::Find(std::string_view name) const {
    static const std::vector<GameObject*> none;
    auto it = byName_.find(name);
    return it == byName_.end() ? none : it->second;
}

}  // namespace engine
