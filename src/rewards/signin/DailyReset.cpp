/*
 * Counts sessions and active days for analytics and sets the day's free spin tickets. On a load of
 * scene 0, Install connects CheckDailyReward to the manager's start-up hook; the check calls
 * ResetDaily when a new day has begun, and that schedules ResetDailyFree on the same component.
 */
#include "rewards/signin/DailyReset.h"

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dolls/DollUtilities.h"
#include "dolls/ServiceCalls.h"
#include "runtime/Component.h"
#include "runtime/Engine.h"
#include "runtime/SceneManager.h"

void DailyReset::Install(engine::Engine& engine) {
    engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
        if (scene.buildIndex() != 0) return;
        GameManagerData* manager = GameManagerData::Instance();
        if (!manager) return;
        manager->startUpHooks().checkDailyReward.Connect(manager,
                                                         [manager] { CheckDailyReward(*manager); });
    });
}

void DailyReset::CheckDailyReward(engine::Component& scheduler) {
    const std::string today = DollUtilities::GetTodayString();
    if (UserData::dateSignin() != today && KEY_LAST_DAY_RESET.Get() != today) {
        // The day is stored before the reset runs, so a later check on the same day finds it and
        // skips the reset.
        KEY_LAST_DAY_RESET.Set(today);
        ResetDaily(scheduler);
    }
    // The old value is logged and the raised one saved: a stored 4 is logged as 4 and becomes 5.
    const int session = UserData::userSession();
    ServiceCalls::Log("user_session", "session", session);
    UserData::userSession(session + 1);
}

void DailyReset::ResetDaily(engine::Component& scheduler) {
    scheduler.Invoke([] { ResetDailyFree(); }, FREE_SPIN_DELAY);
    const int day = UserData::userActiveDay();
    ServiceCalls::Log("user_active", "day", day);
    UserData::userActiveDay(day + 1);
    // The ad-attribution log takes no events in this game, so analytics alone.
    if (IsCampaignDay(day)) ServiceCalls::Log("campaign_day" + std::to_string(day));
}

void DailyReset::ResetDailyFree() {
    if (!ServiceCalls::HasRemoteValues()) return;
    UserData::spinTicket(ServiceCalls::Config().daily_freeSpin);
}

// Day 14 passes since 14 % 7 is 0; days 0 and 35 fall outside the range.
bool DailyReset::IsCampaignDay(int day) {
    return day == 1 || (day >= 2 && day <= 28 && day % 7 == 0);
}
