// The boatman's fare and his words for what he is offered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "guilds/ferry_rules.h"

namespace {

// A crossing needs an offer of exactly 2 coppers, at least that many carried and the time exactly
// 0:00. An amount larger than what is carried gives notEnough whatever the hour, for example 1 of
// 0 at 5:00. Any other affordable offer, 0 included, gives downRiver.
TEST(FerryFareTest, OnlyExactlyTwoCoppersAtMidnightPayTheCrossing) {
    struct Case {
        std::int32_t amount, carried, hour, minute;
        FerryFare expected;
    };
    const Case cases[] = {
        {2, 2, 0, 0, FerryFare::crossing},   {2, 9, 0, 0, FerryFare::crossing},
        {2, 2, 0, 1, FerryFare::downRiver},  {2, 2, 23, 59, FerryFare::downRiver},
        {2, 2, 12, 0, FerryFare::downRiver}, {1, 5, 0, 0, FerryFare::downRiver},
        {3, 5, 0, 0, FerryFare::downRiver},  {0, 5, 0, 0, FerryFare::downRiver},
        {5, 3, 0, 0, FerryFare::notEnough},  {2, 1, 0, 0, FerryFare::notEnough},
        {1, 0, 5, 0, FerryFare::notEnough},
    };
    for (const Case& c : cases) {
        // The trace names the amount, the amount carried and the time, so a failing row can be
        // told apart from the others.
        SCOPED_TRACE(std::to_string(c.amount) + " of " + std::to_string(c.carried) + " at " +
                     std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(ferryCopperOffer(c.amount, c.carried, c.hour, c.minute), c.expected);
    }
}

// Codes 1000 to 1011 are named and the codes on either side give an empty name. Only some codes in
// the range are checked here.
TEST(FerryFareTest, TheBoatmanNamesEveryCountedGoodGoldIncluded) {
    EXPECT_EQ(ferryGoodName(1000), "Food Packet(s)");
    EXPECT_EQ(ferryGoodName(1002), "Torch(es)");
    EXPECT_EQ(ferryGoodName(1008), "Jewel(s)");
    EXPECT_EQ(ferryGoodName(1009), "Gold");
    EXPECT_EQ(ferryGoodName(1010), "Silver");
    EXPECT_EQ(ferryGoodName(1011), "Copper");
    EXPECT_EQ(ferryGoodName(999), "");
    EXPECT_EQ(ferryGoodName(1012), "");
    EXPECT_EQ(ferryGoodName(9999), "");
    // A short name keeps "and" on the line with it, and the row breaks are written as "@".
    EXPECT_EQ(downTheRiverText("Copper"), "The mysterious boatman takes@@your Copper and "
                                          "proceeds to@@take you down the river in his boat.");
    // A long object's name keeps its row within the console's 40 columns.
    EXPECT_EQ(downTheRiverText("Simple Purple Dragonskin Blouse"),
              "The mysterious boatman takes@@your Simple Purple Dragonskin Blouse and@proceeds "
              "to@@take you down the river in his boat.");
}

} // namespace
