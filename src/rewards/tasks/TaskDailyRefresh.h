// TaskDailyRefresh: the once-a-day reset of the tasks, crowns and gifts. It
// runs once per launch as the home scene is shown; the reset happens at the
// first launch on a new day from 7:00 local time on, and at once on the
// very first launch.
#pragma once

class TaskDailyRefresh {
public:
    static constexpr int TIME_TO_RESET = 7;

    // True when it reset.
    static bool CheckTaskRefreshDaily();
};
