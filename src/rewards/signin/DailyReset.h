// DailyReset: the once-a-day bookkeeping at launch — "active days" and
// sessions for analytics, and the free spin refilled for the day. The manager
// asks for it through its daily sign-in hook once per launch.
//
// A day resets once: the day of the last reset is kept, and a launch resets
// only when neither that day nor the day of the last sign-in claim is today
// (the claim's day alone would reset on every launch until the claim).
#pragma once

#include <string>

#include "storage/StoreKey.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

class DailyReset {
public:
    // The day string of the last daily reset; "" before the first.
    static constexpr engine::StoreKey<std::string> KEY_LAST_DAY_RESET{"keynameLastDayUserActive",
                                                                      ""};
    static constexpr float FREE_SPIN_DELAY = 1.0f;

    // Connects CheckDailyReward to the manager's hook when scene 0 is built.
    static void Install(engine::Engine& engine);

    // `scheduler` runs the delayed free-spin refill (and cancels it with itself).
    static void CheckDailyReward(engine::Component& scheduler);
    static void ResetDaily(engine::Component& scheduler);
    // Sets (not adds) the day's free spin tickets; nothing without the hub's
    // remote values.
    static void ResetDailyFree();
    // 1, 7, 14, 21 and 28 are campaign days.
    static bool IsCampaignDay(int day);
};
