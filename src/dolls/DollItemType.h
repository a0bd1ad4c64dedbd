// DollItemType: the 17 item slots of a doll. An item-id array is indexed by
// these values; entry k holds an item index in slot k's list, or -1 for none.
#pragma once

#include <string_view>

enum class DollItemType : int {
    eye = 0,
    skin = 1,  // the value is the doll's model index
    hair = 2,
    eyebrow = 3,
    mascara = 4,
    eyeshadow = 5,
    cushion = 6,
    lip = 7,
    bracelet = 8,
    neckbow = 9,
    hat = 10,
    earring = 11,  // two anchors, one per ear
    glass = 12,
    shoe = 13,
    dress = 14,  // never empty: item 0 stands for no dress
    bag = 15,
    skirtbikini = 16,
};

inline constexpr int DOLL_SLOT_COUNT = 17;

// The slot's name as the analytics and layer names spell it; "" out of range.
std::string_view DollItemTypeName(int slot);
