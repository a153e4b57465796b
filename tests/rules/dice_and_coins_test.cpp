/*
 * Tests the dice helpers and the coin purse. randomBetween and rollDice are checked for range and
 * for the error line each prints on an impossible call. canAfford and payCoins are checked against
 * a worth of 100 copper per gold and 10 per silver. The coin tests write straight into the global
 * player record, so each case sets all three coins before it calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/coins.h"
#include "shell/random.h"
#include "world/player_record.h"

TEST(Random, BoundsAreInclusive) {
    // A fixed seed makes the 5000 draws repeatable, so the check that both ends, 0 and 255, turn
    // up cannot fail by chance.
    std::srand(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(randomBetween(5, 5), 5);
        const std::int32_t v = randomBetween(0, 255);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 255);
        sawLow |= v == 0;
        sawHigh |= v == 255;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(Random, ImpossibleCallsReportAndGiveTheLowestValue) {
    testing::internal::CaptureStdout();
    // Each of the four impossible calls prints the same error line. rollDice gives 0, and
    // randomBetween gives its first argument, 9, even though that is the larger bound.
    EXPECT_EQ(rollDice(0, 6), 0);
    EXPECT_EQ(rollDice(-3, 6), 0);
    EXPECT_EQ(rollDice(2, 0), 0);
    EXPECT_EQ(randomBetween(9, 3), 9);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "\nDice roll 0 error!\n\nDice roll 0 error!\n\nDice roll 0 error!\n"
                   "\nDice roll 0 error!\n");
}

TEST(Random, DiceSumStaysInRange) {
    // With one-sided dice each die gives 1, so three dice always sum to exactly 3.
    EXPECT_EQ(rollDice(3, 1), 3);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = rollDice(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 12);
    }
}

namespace {
struct Purse {
    std::int32_t gold, silver, copper;
};
// Overwrites all three coin counts together, so no purse from an earlier case or test leaks into
// the next.
void setPurse(Purse p) {
    player.goldCoins = p.gold;
    player.silverCoins = p.silver;
    player.copperCoins = p.copper;
}
} // namespace

TEST(Coins, AffordIsWorthAgainstWorth) {
    setPurse({0, 4, 10});
    // Worth against worth: 4 silver and 10 copper make 50 copper, enough for 5 silver but not for
    // 51 copper. Below, 1 gold is 100 copper, which covers 100 copper but not 10 silver and 1
    // copper (101).
    EXPECT_TRUE(canAfford(0, 5, 0));
    EXPECT_FALSE(canAfford(0, 5, 1));
    setPurse({1, 0, 0});
    EXPECT_TRUE(canAfford(0, 0, 100));
    EXPECT_FALSE(canAfford(0, 10, 1));
}

TEST(Coins, PaymentUsesLowerCoinsFirstAndGivesChange) {
    struct Case {
        Purse before;
        Purse price;
        Purse after;
    };
    // Traces: 53 copper paying 8 leaves 45, as 4 silver and 5 copper. 2 gold paying 1 copper
    // breaks a gold into 9 silver and 9 copper. 12 copper paying 1 silver spends 10 copper and
    // leaves 2, without touching silver.
    const Case cases[] = {
        {{0, 5, 3}, {0, 0, 8}, {0, 4, 5}},  {{2, 0, 0}, {0, 0, 1}, {1, 9, 9}},
        {{1, 3, 0}, {0, 5, 0}, {0, 8, 0}},  {{3, 0, 0}, {2, 0, 0}, {1, 0, 0}},
        {{3, 2, 7}, {1, 4, 9}, {1, 7, 8}},  {{0, 0, 12}, {0, 1, 0}, {0, 0, 2}},
        {{0, 3, 0}, {0, 3, 0}, {0, 0, 0}},  {{1, 0, 5}, {0, 0, 5}, {1, 0, 0}},
        {{2, 1, 0}, {0, 0, 50}, {1, 6, 0}},
    };
    for (const Case& c : cases) {
        setPurse(c.before);
        const std::int64_t worthBefore =
            100 * c.before.gold + 10 * c.before.silver + c.before.copper;
        payCoins(c.price.gold, c.price.silver, c.price.copper);
        EXPECT_EQ(player.goldCoins, c.after.gold);
        EXPECT_EQ(player.silverCoins, c.after.silver);
        EXPECT_EQ(player.copperCoins, c.after.copper);
        // Whatever coins change hands, the purse's total worth must drop by exactly the price's
        // worth.
        EXPECT_EQ(worthBefore -
                      (100 * player.goldCoins + 10 * player.silverCoins + player.copperCoins),
                  100 * c.price.gold + 10 * c.price.silver + c.price.copper);
    }
}
