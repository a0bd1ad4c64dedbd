// DecoreItemCellsScriptable: the authored item lists of the decor view, one
// per category in decoreId order: each cell's unlock condition
// (ItemConditionType). Authored at "Decor/DecoreItemCells".
#pragma once

#include <vector>

enum class ItemConditionType { NONE = 0, AD = 1, BUY = 2 };

struct DecoreCellList {
    std::vector<int> unlockConditions;  // ItemConditionType values, by itemId

    template <class V>
    void Fields(V& v) {
        v("unlockConditions", unlockConditions);
    }
};

struct DecoreItemCellsScriptable {
    static constexpr const char* RESOURCE_PATH = "Decor/DecoreItemCells";

    std::vector<DecoreCellList> listCategories;

    // NONE for anything not listed.
    ItemConditionType Condition(int decoreId, int itemId) const {
        if (decoreId < 0 || decoreId >= static_cast<int>(listCategories.size()))
            return ItemConditionType::NONE;
        const auto& list = listCategories[static_cast<std::size_t>(decoreId)].unlockConditions;
        if (itemId < 0 || itemId >= static_cast<int>(list.size())) return ItemConditionType::NONE;
        int c = list[static_cast<std::size_t>(itemId)];
        return c == 1   ? ItemConditionType::AD
               : c == 2 ? ItemConditionType::BUY
                        : ItemConditionType::NONE;
    }

    template <class V>
    void Fields(V& v) {
        v("listCategories", listCategories);
    }
};
