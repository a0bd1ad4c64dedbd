#include "rewards/tasks/TaskType.h"

#include <array>
#include <string>

std::string_view TaskTypeName(TaskType type) {
    static constexpr std::array<std::string_view, TASK_TYPE_COUNT> NAMES = {
        "trophy", "sumScore", "unlockItem", "winMatch", "playMatch"};
    int i = static_cast<int>(type);
    if (i >= 0 && i < TASK_TYPE_COUNT) return NAMES[static_cast<std::size_t>(i)];
    // Out-of-range values are rare (a bad cast); they keep one name each.
    static thread_local std::string other;
    other = std::to_string(i);
    return other;
}
