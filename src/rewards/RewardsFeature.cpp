#include "rewards/RewardsFeature.h"

#include "core/GameRegistry.h"
#include "rewards/shop/MoreCoinPopup.h"
#include "rewards/shop/PopupShop.h"
#include "rewards/shop/StorePopup.h"
#include "rewards/signin/DailyReset.h"
#include "rewards/signin/DailyRewardPopup.h"

void RewardsFeature::Register(GameRegistry& registry) {
    // Sign-in and the daily reset.
    registry.AddInstallStep(&DailyReset::Install);
    registry.AddPopup(DailyRewardPopup::POPUP_FILE, &DailyRewardPopup::Build);
    // Shops.
    registry.AddPopup(StorePopup::POPUP_FILE, &StorePopup::Build);
    registry.AddPopup(MoreCoinPopup::POPUP_FILE, &MoreCoinPopup::Build);
    registry.AddPopup(PopupShop::POPUP_FILE, &PopupShop::Build);
}
