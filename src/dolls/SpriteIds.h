// SpriteIds: the stable integer id of each item icon, which names the item's
// unlock key ("keyCharacterItemUnlock" + id). Read from Config/SpriteIds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SpriteIdEntry {
    std::string path;
    int id = 0;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("id", id);
    }
};

struct SpriteIdTable {
    std::vector<SpriteIdEntry> sprites;

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

class SpriteIds {
public:
    static constexpr const char* PATH = "Config/SpriteIds";
    // The id of an icon sprite, or -1 when it has none.
    static int IdOf(std::string_view spritePath);
};
