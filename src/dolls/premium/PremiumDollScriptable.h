// PremiumDollScriptable: one authored ready-made doll — its look (an item-id
// array drawn from the catalogue of its topic), the items that come with it
// and their pictures. The wardrobe, the sign-in cycles and the random gift
// all offer these.
#pragma once

#include <string>
#include <vector>

#include "core/ItemInfo.h"

struct PremiumDollScriptable {
    int characterId = 0;
    int characterTopicId = 0;  // which topic catalogue the look is drawn from
    bool canGotInWardrobe = false;
    std::string skinName;
    float hairColor_r = 1.0f, hairColor_g = 1.0f, hairColor_b = 1.0f, hairColor_a = 1.0f;
    std::vector<int> itemIds = std::vector<int>(18, 0);
    std::vector<std::string> rewardItemsSprite;
    std::vector<ItemInfo> rewardItems;
    // Its wardrobe cell is a halloween cell: three videos, halloween mode.
    bool isHalloween = false;

    template <class V>
    void Fields(V& v) {
        v("characterId", characterId);
        v("characterTopicId", characterTopicId);
        v("canGotInWardrobe", canGotInWardrobe);
        v("skinName", skinName);
        v("hairColor_r", hairColor_r);
        v("hairColor_g", hairColor_g);
        v("hairColor_b", hairColor_b);
        v("hairColor_a", hairColor_a);
        v("itemIds", itemIds);
        v("rewardItemsSprite", rewardItemsSprite);
        v("rewardItems", rewardItems);
        v("isHalloween", isHalloween);
    }
};
