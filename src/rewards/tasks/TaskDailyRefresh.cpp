/*
 * Compares today's local date with the stored day and, when a reset is due, clears the tasks
 * before storing today, so later calls that day return false.
 */
#include "rewards/tasks/TaskDailyRefresh.h"

#include "core/DayString.h"
#include "device/DeviceClock.h"
#include "rewards/tasks/PopupTask.h"

bool TaskDailyRefresh::CheckTaskRefreshDaily() {
    engine::DateTime now = engine::DeviceClock::Current().Local();
    std::string today = DayString::FromDate(now.year, now.month, now.day);
    std::string last = PopupTask::GetLastDay();
    if (today == last) return false;
    // Returning here leaves the stored day unchanged, so a check at 6:59 still lets one at 7:00
    // reset.
    if (now.hour < TIME_TO_RESET && !last.empty()) return false;
    PopupTask::ResetTasks();
    PopupTask::SaveToDay(today);
    return true;
}
