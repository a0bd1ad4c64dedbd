/*
 * Looks a slot's name up in a table kept in enum order; a new slot needs its name at the same
 * index as its value.
 */
#include "dolls/DollItemType.h"

#include <array>

std::string_view DollItemTypeName(int slot) {
    static constexpr std::array<std::string_view, DOLL_SLOT_COUNT> names = {
        "eye",     "skin", "hair",     "eyebrow", "mascara",     "eyeshadow",
        "cushion", "lip",  "bracelet", "neckbow", "hat",         "earring",
        "glass",   "shoe", "dress",    "bag",     "skirtbikini",
    };
    if (slot < 0 || slot >= DOLL_SLOT_COUNT) return {};
    return names[static_cast<std::size_t>(slot)];
}
