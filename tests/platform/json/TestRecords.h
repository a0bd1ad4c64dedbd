// Records used by the JSON tests: one field of every kind the visitor offers,
// with defaults that differ from zero so that "kept default" is visible.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "json/RecordJson.h"

namespace jsontest {

// The values have gaps and a negative one, so a number written from the position in the list would
// not match: Happy must be written as 3 and Sleepy as -2.
enum class Mood { Calm = 0, Happy = 3, Sleepy = -2 };

struct Rotation {
    // Only w starts away from zero, so a rotation that was zeroed instead of reset shows up in a
    // comparison.
    float x = 0, y = 0, z = 0, w = 1;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
        v("w", w);
    }
    bool operator==(const Rotation&) const = default;
};

// Tests fill this by position, so the member order matters: {8, 0} means decoreId 8 and itemId 0.
struct ItemInfo {
    int decoreId = 1;
    int itemId = 0;
    template <class V>
    void Fields(V& v) {
        v("decoreId", decoreId);
        v("itemId", itemId);
    }
    bool operator==(const ItemInfo&) const = default;
};

struct Doll {
    int characterId = -1;
    std::string characterName;
    std::vector<int> look = {0, 0, -1};
    Rotation rotation;
    std::vector<ItemInfo> items;
    template <class V>
    void Fields(V& v) {
        v("characterId", characterId);
        v("characterName", characterName);
        v("look", look);
        v("rotation", rotation);
        v("items", items);
    }
    bool operator==(const Doll&) const = default;
};

// Leaves the other fields at Doll's defaults. It stands before Everything because the default list
// there calls it.
inline Doll NamedDoll(int id, std::string name) {
    Doll doll;
    doll.characterId = id;
    doll.characterName = std::move(name);
    return doll;
}

struct Everything {
    bool isReady = true;
    int count = 7;
    std::int64_t bigCount = 1;
    float scale = 0.1f;
    double ratio = 0.25;
    std::string name = "doll";
    Mood mood = Mood::Happy;
    std::vector<int> numbers = {1, 2};
    std::vector<float> scales;
    std::vector<bool> flags;
    std::vector<std::string> tags;
    std::vector<std::vector<int>> grid;
    std::map<std::string, std::string> labels;
    Rotation rotation;
    // A non-empty default list, as the saved collections have.
    std::vector<Doll> dolls = {NamedDoll(1, "character1")};

    // The order of these calls is the order of the written members, and tests spell it out. A new
    // field needs a line here as well as a member, or it is neither written nor read.
    template <class V>
    void Fields(V& v) {
        v("isReady", isReady);
        v("count", count);
        v("bigCount", bigCount);
        v("scale", scale);
        v("ratio", ratio);
        v("name", name);
        v("mood", mood);
        v("numbers", numbers);
        v("scales", scales);
        v("flags", flags);
        v("tags", tags);
        v("grid", grid);
        v("labels", labels);
        v("rotation", rotation);
        v("dolls", dolls);
    }
    bool operator==(const Everything&) const = default;
};

// A record with every field away from its default.
inline Everything Sample() {
    Everything r;
    r.isReady = false;
    // Written as a subtraction because 2147483648 doesn't fit an int, so negating that literal
    // would start from a wider type.
    r.count = -2147483647 - 1;
    r.bigCount = 9223372036854775807;
    r.scale = -3.25e-7f;
    r.ratio = 1.0 / 3.0;
    // Holds characters that JSON must escape, two- and four-byte UTF-8, and a NUL. The NUL is
    // appended as a string of its own because one inside the literal would end it.
    r.name = "Ana \"quoted\" \\ tab\t line\n \xC3\xA9 \xF0\x9F\x98\x80 nul:" + std::string(1, '\0');
    r.mood = Mood::Sleepy;
    r.numbers = {2147483647, -1, 0};
    r.scales = {1.5f, 0.1f, -0.0f};
    r.flags = {true, false, true};
    r.tags = {"", "b"};
    r.grid = {{1, 2}, {}, {3}};
    r.labels = {{"hair", "red"}, {"", "empty key"}};
    r.rotation = {0.5f, -0.5f, 0.25f, 0.75f};
    // Filled by position: id, name, look, rotation, items. Here w is 0, unlike its default of 1.
    Doll second{2, "character2", {5, -1}, {0, 1, 0, 0}, {{3, 4}, {5, 6}}};
    r.dolls = {Doll{}, second};
    return r;
}

// Failing checks print records as their JSON.
inline void PrintTo(const Everything& r, std::ostream* os) {
    *os << engine::ToJson(r);
}
// GoogleTest finds PrintTo through the argument's namespace, so these overloads must stay in
// jsontest beside the records.
inline void PrintTo(const Doll& r, std::ostream* os) {
    *os << engine::ToJson(r);
}

}  // namespace jsontest
