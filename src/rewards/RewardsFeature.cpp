#include "rewards/RewardsFeature.h"

#include "core/GameRegistry.h"
#include "rewards/chest/ChestContentCheck.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chest/PopupChestPrefab.h"
#include "rewards/chestroom/PopupChestRoom.h"
#include "rewards/chestroom/PopupChestRoomPrefab.h"

void RewardsFeature::Register(GameRegistry& registry) {
    // The post-match chest and the chest room.
    registry.AddPopup(PopupChest::PREFAB_NAME, &PopupChestPrefab::Build);
    registry.AddPrefab(PopupChest::chest_preview_path, &PopupChestPrefab::BuildPreview);
    registry.AddPopup(PopupChestRoom::PREFAB_NAME, &PopupChestRoomPrefab::Build);
    registry.AddContentCheck("rewards: chest", GameRegistry::ContentRunFn(&ChestContentCheck::Run));
}
