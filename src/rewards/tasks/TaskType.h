// TaskType: the five daily tasks. A value's name is part of its store keys
// ("keynameTaskDataCount" + name), so names must never change.
#pragma once

#include <string_view>

enum class TaskType { trophy = 0, sumScore = 1, unlockItem = 2, winMatch = 3, playMatch = 4 };

inline constexpr int TASK_TYPE_COUNT = 5;

// The enumeration's name of a value; a value outside it is written as its
// number, so a bad value still names a key of its own.
std::string_view TaskTypeName(TaskType type);
