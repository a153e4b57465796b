// The hovel's rules: what a donation buys and does to the standing, the
// healing of an hour, the greetings, dreams and month names.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "lodging/hovel_rules.h"
#include "lodging/month_names.h"

// A donation of 1 to 14 buys the door, 15 to 30 the corner and 31 or more the fire. The door
// lowers the standing by one, to no less than 0. The corner leaves it as it is, even at 5. The
// fire raises it by one, to no more than 4, so a stranger at 5 goes to 4 at the door or the fire.
// Standings out of range read as 0 below and 4 above, so INT_MAX at the door becomes 3.
TEST(HovelRules, DonationBuysItsSpotAndMovesTheStandingOnce) {
    const struct {
        std::int32_t standing;
        std::int32_t donation;
        HovelSpot spot;
        std::int32_t after;
    } cases[] = {
        {2, 1, HovelSpot::door, 1},
        {2, 14, HovelSpot::door, 1},
        {0, 10, HovelSpot::door, 0},
        {5, 10, HovelSpot::door, 4},
        {2, 15, HovelSpot::corner, 2},
        {2, 30, HovelSpot::corner, 2},
        {5, 20, HovelSpot::corner, 5},
        {2, 31, HovelSpot::fire, 3},
        {4, 999999, HovelSpot::fire, 4},
        {5, 31, HovelSpot::fire, 4},
        {1, 40, HovelSpot::fire, 2},
        // A standing a save brought from outside 0 to 5 neither wraps nor
        // lingers out of range.
        {INT_MIN, 10, HovelSpot::door, 0},
        {INT_MAX, 40, HovelSpot::fire, 4},
        {-3, 40, HovelSpot::fire, 1},
        {INT_MAX, 10, HovelSpot::door, 3},
    };
    // Each row checks the spot on its own, then the standing that donation leaves.
    for (const auto& c : cases) {
        EXPECT_EQ(hovelSpotFor(c.donation), c.spot) << c.donation;
        EXPECT_EQ(hovelStandingAfterDonation(c.standing, c.donation), c.after)
            << c.standing << " " << c.donation;
    }
}

// Only the stranger's 5 changes on leaving, to 2; 0 to 4 stay as they are, and strays are pulled
// in, -1 to 0 and 6 to 4.
TEST(HovelRules, LeavingForTheFirstTimeMakesAStrangerAReturningGuest) {
    EXPECT_EQ(hovelStandingOnLeaving(5), 2);
    for (std::int32_t standing : {0, 1, 2, 3, 4}) {
        EXPECT_EQ(hovelStandingOnLeaving(standing), standing);
    }
    EXPECT_EQ(hovelStandingOnLeaving(-1), 0);
    EXPECT_EQ(hovelStandingOnLeaving(6), 4);
}

// 5 greets a stranger, 2 and 4 an explorer, and 0 and 1 a returning guest; a value above 5 reads
// as an explorer and one below 0 as a returning guest.
TEST(HovelRules, GreetingFollowsTheStanding) {
    const std::string stranger = "Welcome, Stranger, to our meager hovel.";
    const std::string explorer = "Greetings, Explorer. Welcome back!";
    const std::string again = "Art thou back again?";
    const struct {
        std::int32_t standing;
        // A reference to the local strings above, which outlive the array of cases.
        const std::string& greeting;
    } cases[] = {{5, stranger}, {4, explorer}, {2, explorer},      {1, again},
                 {0, again},    {-9, again},   {INT_MAX, explorer}};
    for (const auto& c : cases) {
        EXPECT_EQ(hovelGreeting(c.standing), c.greeting) << c.standing;
    }
}

// The hour heals when the chance roll is at most the spot's chance (40 heals at the door, 41 does
// not), adding the heal roll held to at most 5. The result stops at the maximum, is never lowered
// from above it, and does not wrap near INT_MAX.
TEST(HovelRules, AnHourHealsByTheSpotsChanceUpToTheMaximum) {
    const struct {
        std::int32_t hitPoints;
        std::int32_t maxHitPoints;
        HovelSpot spot;
        std::int32_t chanceRoll;
        std::int32_t healRoll;
        std::int32_t after;
    } cases[] = {
        {10, 50, HovelSpot::door, 40, 5, 15},
        {10, 50, HovelSpot::door, 41, 5, 10},
        {10, 50, HovelSpot::corner, 60, 3, 13},
        {10, 50, HovelSpot::corner, 61, 3, 10},
        {10, 50, HovelSpot::fire, 80, 1, 11},
        {10, 50, HovelSpot::fire, 81, 1, 10},
        {10, 50, HovelSpot::fire, 0, 4, 14},
        {48, 50, HovelSpot::fire, 0, 5, 50},
        {50, 50, HovelSpot::fire, 0, 5, 50},
        // Hit points above the maximum are not cut back; a wild roll heals
        // no more than 5; nothing wraps at the top of the integer.
        {60, 50, HovelSpot::fire, 0, 5, 60},
        {10, 50, HovelSpot::fire, 0, 99, 15},
        {INT_MAX - 2, INT_MAX, HovelSpot::fire, 0, 5, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            hovelHitPointsAfterHour(c.hitPoints, c.maxHitPoints, c.spot, c.chanceRoll, c.healRoll),
            c.after)
            << c.hitPoints << " " << static_cast<int>(c.spot) << " " << c.chanceRoll;
    }
    EXPECT_EQ(hovelHealChance(HovelSpot::door), 40);
    EXPECT_EQ(hovelHealChance(HovelSpot::corner), 60);
    EXPECT_EQ(hovelHealChance(HovelSpot::fire), 80);
}

// 129 is the lowest alignment that gives the warm dream; 128 and below are troubled.
TEST(HovelRules, WarmDreamsOnlyAboveAlignment128) {
    const std::string warm = "Thy dreams are warm and bright.@@Thou wakest rested and refreshed.";
    const std::string troubled =
        "Thy sleep is troubled by evil dreams.@@Thou wakest in a cold sweat!";
    EXPECT_EQ(hovelDream(129), warm);
    EXPECT_EQ(hovelDream(255), warm);
    EXPECT_EQ(hovelDream(128), troubled);
    EXPECT_EQ(hovelDream(0), troubled);
}

// Months 1 to 12 have names; every value outside, including both ends of the integer range, gives
// an empty name.
TEST(MonthNames, TwelveNamesAndNothingOutside) {
    EXPECT_STREQ(monthName(1), "Rebirth");
    EXPECT_STREQ(monthName(6), "First Fruits");
    EXPECT_STREQ(monthName(8), "Final Reaping");
    EXPECT_STREQ(monthName(12), "Lights");
    for (std::int32_t stray : {0, 13, -1, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(monthName(stray), "") << stray;
    }
}
