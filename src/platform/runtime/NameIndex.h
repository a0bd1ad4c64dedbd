// NameIndex: every live game object of an engine by its name, kept up to
// date as objects are made, renamed and deleted, so that finding an object
// by name (the automation driver and the tests wait on one every frame)
// does not walk the whole tree.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class NameIndex {
public:
    // Where an object is in its name's list, kept by the object, so that
    // leaving costs the same however many namesakes it has (a scene of a
    // thousand "Icon"s is torn down one object at a time).
    struct Slot {
        std::size_t at = 0;
        bool listed = false;
    };

    void Add(GameObject& go, std::string_view name);
    void Remove(GameObject& go, std::string_view name);
    // The objects that have this name, in no particular order (the ones
    // being destroyed and the ones outside any scene included).
    const std::vector<GameObject*>& Find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> byName_;
};

}  // namespace engine
