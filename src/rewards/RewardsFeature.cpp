#include "rewards/RewardsFeature.h"

#include "core/GameRegistry.h"
#include "rewards/signin/DailyReset.h"
#include "rewards/signin/DailyRewardPopup.h"

void RewardsFeature::Register(GameRegistry& registry) {
    // Sign-in and the daily reset.
    registry.AddInstallStep(&DailyReset::Install);
    registry.AddPopup(DailyRewardPopup::POPUP_FILE, &DailyRewardPopup::Build);
}
