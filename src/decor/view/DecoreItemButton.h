// DecoreItemButton: one catalogue cell of the decor view's item list. A cell
// marked for a rewarded video stays locked (ad icon) until the video is
// watched; a newly unlocked item carries a "new" tag until first used. A tap
// on an available cell places the item (or sets the background).
#pragma once

#include "decor/DecoreItemCellsScriptable.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class DecoreItemButton : public engine::Component {
public:
    static constexpr const char* UNLOCK_PLACEMENT = "decore_item_unlock";

    ItemConditionType unlockCondition = ItemConditionType::NONE;
    int decoreId = 0;
    int decoreItemIndex = 0;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<engine::GameObject> newTag;
    bool isAvailable = true;
    std::string pictureName;  // the name of the cell's picture, for the reward and analytics

    void OnEnable() override { Refresh(); }
    // Reads the item's stored state into the cell.
    void Refresh();
    void OnTapped();

private:
    void OnRewarded();
    void UseItem();
};
