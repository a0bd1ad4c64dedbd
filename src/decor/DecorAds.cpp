/*
 * Sends a request to the installed shower or, when that is empty, to the hub's ad wrapper; with
 * neither it logs a warning and drops the callback unrun.
 */
#include "decor/DecorAds.h"

#include "log/Debug.h"
#include "services/GameServiceController.h"

namespace {

DecorAds::Shower& Installed() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static DecorAds::Shower shower;
    return shower;
}

}  // namespace

void DecorAds::ShowVideo(const std::string& placement, const std::string& rewardType,
                         std::function<void()> rewarded) {
    if (Installed()) {
        Installed()(placement, rewardType, std::move(rewarded));
        return;
    }
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) {
        engine::Debug::LogWarning("Decor: no ads yet; " + rewardType + " stays locked");
        return;
    }
    hub->adsController->ShowVideo(placement, rewardType, std::move(rewarded));
}

void DecorAds::Install(Shower shower) {
    Installed() = std::move(shower);
}
