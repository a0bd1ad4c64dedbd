// Item references: a slot (or decor category) and an item index in it, and a
// list of them. Used by the unlocked-items record, the list of items
// available without unlocking, and the random look.
#pragma once

#include <vector>

struct ItemInfo {
    int decoreId = 0;
    int itemId = 0;

    template <class V>
    void Fields(V& v) {
        v("decoreId", decoreId);
        v("itemId", itemId);
    }
    friend bool operator==(const ItemInfo&, const ItemInfo&) = default;
};

struct ListDecoreItemsInfor {
    std::vector<ItemInfo> listItemsInfo;

    template <class V>
    void Fields(V& v) {
        v("listItemsInfo", listItemsInfo);
    }
    friend bool operator==(const ListDecoreItemsInfor&, const ListDecoreItemsInfor&) = default;
};
