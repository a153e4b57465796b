// The inns' rules: which inn a cell belongs to, the room rates at every inn,
// an hour of sleep's healing, the wake-up keys and the month names.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "lodging/inn_rules.h"
#include "lodging/inn_tables.h"
#include "lodging/month_names.h"
#include "world/player_record.h"

TEST(InnRules, EachCounterCellNamesItsInnAndOtherCellsNone) {
    const struct {
        std::int32_t x, y, row;
    } cases[] = {
        {9, 44, 0},      {33, 11, 1},   {60, 57, 2},     {32, 39, 3},      {32, 40, 4},
        {28, 9, 5},      {31, 60, 6},   {31, 38, 3}, // beside the Traveller's counter
        {8, 44, noInn},                              // a cell of the building that is no counter
        {31, 39, noInn}, {0, 0, noInn}, {-1, 44, noInn}, {9, 4400, noInn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(innRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
    }
    player.x = 31;
    player.y = 38;
    EXPECT_EQ(findInnIndex(), 3);
    player.x = 30;
    EXPECT_EQ(findInnIndex(), noInn);
}

TEST(InnRules, RoomPricesAreTheListPriceTimesTheInnsFactorTruncated) {
    // Seven inns, ten room kinds.
    const std::int32_t expected[7][10] = {
        {10, 20, 30, 40, 50, 100, 200, 400, 800, 1600},
        {20, 40, 60, 80, 100, 200, 400, 800, 1600, 3200},
        {5, 10, 15, 20, 25, 50, 100, 200, 400, 800},
        {60, 120, 180, 240, 300, 600, 1200, 2400, 4800, 9600},
        {30, 60, 90, 120, 150, 300, 600, 1200, 2400, 4800},
        {7, 15, 22, 30, 37, 75, 150, 300, 600, 1200}, // the Warrior's Retreat drops fractions
        {80, 160, 240, 320, 400, 800, 1600, 3200, 6400, 12800},
    };
    for (std::int32_t inn = 0; inn < 7; ++inn) {
        for (std::int32_t kind = 0; kind < 10; ++kind) {
            EXPECT_EQ(roomPrice(inn, kind), expected[inn][kind]) << inn << " " << kind;
        }
    }
    // Rows that name no inn or no room cost nothing instead of reading past a table.
    EXPECT_EQ(roomPrice(noInn, 0), 0);
    EXPECT_EQ(roomPrice(7, 0), 0);
    EXPECT_EQ(roomPrice(0, -1), 0);
    EXPECT_EQ(roomPrice(0, 10), 0);
}

TEST(InnRules, AnHourOfSleepHealsSixOnADrawAtMostTheRestChanceUpToTheMaximum) {
    const struct {
        std::int32_t hitPoints, maxHitPoints, restChance, draw, after;
    } cases[] = {
        {10, 50, 30, 30, 16},   // the draw at the chance heals
        {10, 50, 30, 31, 10},   // one above does not
        {10, 50, 30, 0, 16},    // the floor heals on 31 draws of 256
        {47, 50, 255, 255, 50}, // 3 below the maximum ends at it
        {44, 50, 255, 200, 50}, // exactly 6 below
        {50, 50, 255, 0, 50},   // at the maximum stays there
        {std::numeric_limits<std::int32_t>::max() - 2, std::numeric_limits<std::int32_t>::max(),
         255, 0, std::numeric_limits<std::int32_t>::max()}, // saturates, never wraps
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitPointsAfterSleepHour(c.hitPoints, c.maxHitPoints, c.restChance, c.draw),
                  c.after)
            << c.hitPoints << " " << c.restChance << " " << c.draw;
    }
}

TEST(InnRules, WakeUpKeysGiveOneToTwelveHours) {
    const std::string keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"};
    for (std::int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(wakeUpHoursForKey(keys[i]), i + 1) << keys[i];
    }
    for (const char* other : {"0", "D", "N", "ESC", "", "10"}) {
        EXPECT_EQ(wakeUpHoursForKey(other), 0) << other;
    }
}

TEST(MonthNames, TwelveNamesAndNothingOutsideThem) {
    const char* const names[] = {"Rebirth",  "Awakening",    "Winds",      "Rains",
                                 "Sowings",  "First Fruits", "Harvest",    "Final Reaping",
                                 "The Fall", "Darkness",     "Cold Winds", "Lights"};
    for (std::int32_t month = 1; month <= 12; ++month) {
        EXPECT_STREQ(monthName(month), names[month - 1]);
    }
    for (std::int32_t month : {0, 13, -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_STREQ(monthName(month), "");
    }
}
