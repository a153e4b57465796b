/*
 * Checks isOpenAt against a table of opening hour, closing hour and hour of day. A shop is open
 * from the opening hour up to but not including the closing hour, and the span wraps past midnight
 * when the closing hour is the smaller one. Equal hours give no open hour at all.
 */
#include <gtest/gtest.h>

#include "shell/opening_hours.h"

TEST(OpeningHours, OpenFromTheOpeningHourUntilTheClosingHour) {
    const struct {
        std::int32_t opening;
        std::int32_t closing;
        std::int32_t hour;
        bool open;
    } cases[] = {
        // A day span: 8 to 20.
        {8, 20, 7, false},
        {8, 20, 8, true},
        {8, 20, 19, true},
        {8, 20, 20, false},
        {8, 20, 0, false},
        // Through midnight: 16 to 3.
        {16, 3, 15, false},
        {16, 3, 16, true},
        {16, 3, 23, true},
        {16, 3, 0, true},
        {16, 3, 2, true},
        {16, 3, 3, false},
        // Closed only in hour 23.
        {0, 23, 0, true},
        {0, 23, 22, true},
        {0, 23, 23, false},
        // From midnight to 6:59.
        {0, 7, 0, true},
        {0, 7, 6, true},
        {0, 7, 7, false},
        {0, 7, 23, false},
        // Equal hours leave no open span.
        {9, 9, 9, false},
        {9, 9, 8, false},
    };
    // Each failure names its span and hour, so the failing row can be found in the table.
    for (const auto& c : cases) {
        EXPECT_EQ(isOpenAt(c.opening, c.closing, c.hour), c.open)
            << c.opening << " to " << c.closing << " at " << c.hour;
    }
}
