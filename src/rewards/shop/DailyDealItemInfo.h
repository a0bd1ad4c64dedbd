// DailyDealItemInfo: the day's deal as stored under "keynameLastDailyItem" —
// six cards, each a rarity (0 Common to 3 Legendary) and an item slot that
// is kept empty (the cards sell nothing yet).
#pragma once

#include <vector>

#include "core/ItemInfo.h"

struct DailyDealItemInfo {
    static constexpr int CARD_COUNT = 6;

    std::vector<ItemInfo> itemInfos = std::vector<ItemInfo>(CARD_COUNT);
    std::vector<int> itemTypes = std::vector<int>(CARD_COUNT, 0);

    template <class V>
    void Fields(V& v) {
        v("itemInfos", itemInfos);
        v("itemTypes", itemTypes);
    }
};
