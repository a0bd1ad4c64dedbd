/*
 * Forwards calls from the doll screens to the service hub, its event logger and ad controller, and
 * the player data. The hub and its parts are looked up afresh on each call and may be null.
 * Logging then does nothing, while interstitials, settings and coins have a fallback, so callers
 * need no null tests.
 */
#include "dolls/ServiceCalls.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "services/GameServiceController.h"

namespace {

FirebaseEventController* Logger() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->firebaseEvent.get() : nullptr;
}

NorvMobileAdImplement* Ads() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->adsController.get() : nullptr;
}

}  // namespace

void ServiceCalls::Log(std::string_view event) {
    if (auto* log = Logger()) log->LogEvent(event);
}

void ServiceCalls::Log(std::string_view event, std::string_view param, std::string_view value) {
    if (auto* log = Logger()) log->LogEvent(event, param, value);
}

void ServiceCalls::Log(std::string_view event, std::string_view param, int value) {
    if (auto* log = Logger()) log->LogEvent(event, param, value);
}

void ServiceCalls::Log(std::string_view event, std::string_view param1, std::string_view value1,
                       std::string_view param2, std::string_view value2, std::string_view param3,
                       std::string_view value3) {
    if (auto* log = Logger()) log->LogEvent(event, param1, value1, param2, value2, param3, value3);
}

void ServiceCalls::LogOnlyOne(std::string_view event) {
    if (auto* log = Logger()) log->LogEventOnlyOne(event);
}

void ServiceCalls::LogCurrencyEarn(int value) {
    if (auto* log = Logger()) log->LogEventCurrencyEarn(value);
}

// Without an ad controller the rewarded callback is dropped and never runs, so no reward is given
// for a video that was not shown.
void ServiceCalls::ShowVideo(const std::string& placement, const std::string& rewardType,
                             std::function<void()> rewarded) {
    if (auto* ads = Ads()) ads->ShowVideo(placement, rewardType, std::move(rewarded));
}

// Unlike ShowVideo, this runs its callback at once when there is no ad controller, since the
// caller's flow continues from closed.
void ServiceCalls::ShowInter(const std::string& placement, std::function<void()> closed) {
    if (auto* ads = Ads()) {
        ads->ShowInter(placement, std::move(closed));
    } else if (closed) {
        closed();
    }
}

void ServiceCalls::ShowBanner() {
    GameServiceController::ShowBanner();
}

// Falls back to a default-built set that lives for the whole run, so the returned reference is
// valid in both cases. HasRemoteValues tests the same condition and tells which set is in use.
const DollConfigValues& ServiceCalls::Config() {
    static const DollConfigValues compiled;
    GameServiceController* hub = GameServiceController::Instance();
    return hub && hub->configController ? hub->configController->configValues : compiled;
}

bool ServiceCalls::HasRemoteValues() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub && hub->configController;
}

// Goes through the manager when there is one; otherwise the amount is added straight to the stored
// balance, so 50 on top of 120 stores 170.
void ServiceCalls::GrantCoins(int value) {
    if (GameManagerData* manager = GameManagerData::Instance()) {
        manager->OnCoinReward(value, false);
    } else {
        UserData::coin(UserData::coin() + value);
    }
}
