/*
 * Checks a date's text through a table of cases: year, month and day are joined without zero
 * padding, so 5 March 2025 gives 202535.
 */
#include <gtest/gtest.h>

#include "core/DayString.h"

namespace {

struct DayCase {
    int year, month, day;
    const char* expected;
};

}  // namespace

TEST(DayStringTest, WritesYearMonthDayWithoutPaddingOrSeparators) {
    const DayCase cases[] = {
        {2025, 3, 5, "202535"},     {2025, 11, 12, "20251112"}, {2025, 1, 1, "202511"},
        {2024, 12, 31, "20241231"}, {2026, 10, 3, "2026103"},
    };
    for (const DayCase& c : cases) {
        // Adds the expected text to a failure message, since the loop runs all cases from one
        // line.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DayString::FromDate(c.year, c.month, c.day), c.expected);
    }
}
