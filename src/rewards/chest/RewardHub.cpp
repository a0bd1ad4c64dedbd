/*
 * Looks the service hub up afresh for each log, interstitial and video call, so none of them
 * depends on when the hub is created. The collapsible banner goes to AdManager directly.
 */
#include "rewards/chest/RewardHub.h"

#include "services/AdManager.h"
#include "services/GameServiceController.h"

void RewardHub::Log(std::string_view event) {
    GameServiceController* hub = GameServiceController::Instance();
    if (hub && hub->firebaseEvent) hub->firebaseEvent->LogEvent(event);
}

void RewardHub::ShowInter(const std::string& placement, std::function<void()> actionClose) {
    GameServiceController* hub = GameServiceController::Instance();
    if (hub && hub->adsController) {
        hub->adsController->ShowInter(placement, std::move(actionClose));
    } else if (actionClose) {
        actionClose();
    }
}

void RewardHub::ShowVideo(const std::string& placement, const std::string& rewardType,
                          std::function<void()> rewarded) {
    GameServiceController* hub = GameServiceController::Instance();
    // Without ads the callback is dropped unrun, so callers must not rely on it to carry on.
    if (hub && hub->adsController)
        hub->adsController->ShowVideo(placement, rewardType, std::move(rewarded));
}

void RewardHub::ShowCollapsibleBanner() {
    AdManager::Get().ShowBannerCollap();
}
