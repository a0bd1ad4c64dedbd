// The room of the room-decor scene: its nine parts in drawing and unlocking
// order, the stored choice of each ("keyRoomDecorData"), and the authored
// pictures of every part's variants ("Room/RoomDecorConfig").
#pragma once

#include <string>
#include <vector>

enum class RoomDecorEnum {
    floor = 0,
    wall,
    decor,
    chair,
    rightWing,
    loveSeat,
    leftWing,
    table,
    tree
};

struct RoomDecorData {
    static constexpr int PART_COUNT = 9;
    // Each part's variant, or -1 while it is locked.
    std::vector<int> listDecorIndex{0, 0, -1, -1, -1, -1, -1, -1, -1};

    template <class V>
    void Fields(V& v) {
        v("listDecorIndex", listDecorIndex);
    }
    friend bool operator==(const RoomDecorData&, const RoomDecorData&) = default;
};

struct RoomPartConfig {
    std::string partName;
    float x = 0, y = 0, width = 0, height = 0;  // in the room's 1080 x 1920, y down
    std::vector<std::string> variants;
    std::vector<std::string> icons;

    template <class V>
    void Fields(V& v) {
        v("partName", partName);
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
        v("variants", variants);
        v("icons", icons);
    }
};

struct RoomDecorConfig {
    static constexpr const char* RESOURCE_PATH = "Room/RoomDecorConfig";
    std::vector<RoomPartConfig> listParts;

    template <class V>
    void Fields(V& v) {
        v("listParts", listParts);
    }
};
