// DayString: how daily features mark a calendar day in the store: year,
// month and day in plain decimal, one after the other, no leading zeros and
// no separators (5 March 2025 is "202535"). Such strings are only compared
// for equality; the clock-reading caller picks the date.
#pragma once

#include <string>

class DayString {
public:
    static std::string FromDate(int year, int month, int day);
};
