#include "core/DayString.h"

std::string DayString::FromDate(int year, int month, int day) {
    // Stored strings already on devices use this exact form, so no padding.
    return std::to_string(year) + std::to_string(month) + std::to_string(day);
}
