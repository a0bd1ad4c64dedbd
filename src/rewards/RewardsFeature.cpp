#include "rewards/RewardsFeature.h"

#include "core/GameRegistry.h"
#include "core/popups/MainPopupBridge.h"
#include "rewards/spin/SpinPopup.h"
#include "rewards/trophyroad/PopupTrophyRoad.h"

void RewardsFeature::Register(GameRegistry& registry) {
    registry.AddPopup(MainPopupBridge::SPIN_POPUP, &SpinPopup::Build);
    registry.AddPopup(PopupTrophyRoad::NAME, &PopupTrophyRoad::Build);
}
