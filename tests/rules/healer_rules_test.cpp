// The healers' rules: who is in at each hour, the price multiplier after a
// paid visit, the prices, and the effects of healing and diagnosis.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "guilds/healer_rules.h"

TEST(HealerRules, PlaceIdSeventyFiveIsTheSecondHealerAndAnyOtherTheFirst) {
    const struct {
        std::int32_t placeId;
        std::int32_t index;
    } cases[] = {{75, 2}, {0, 1}, {-1, 1}, {74, 1}, {76, 1}, {INT_MAX, 1}, {INT_MIN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeId);
        EXPECT_EQ(findHealerIndex(c.placeId), c.index);
        EXPECT_EQ(healerVisitSlot(c.placeId), c.index - 1);
    }
}

TEST(HealerRules, TheHealersTakeTurnsByTheHour) {
    for (std::int32_t hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        const bool odd = hour % 2 == 1;
        EXPECT_EQ(healerIsIn(1, hour), odd);
        EXPECT_EQ(healerIsIn(2, hour), !odd);
    }
    EXPECT_TRUE(healerIsIn(1, 13));
    EXPECT_FALSE(healerIsIn(2, 13));
    EXPECT_FALSE(healerIsIn(1, 14));
    EXPECT_TRUE(healerIsIn(2, 14));
    EXPECT_FALSE(healerIsIn(1, 0));
    EXPECT_TRUE(healerIsIn(2, 0));
    // An hour a save brought from outside 0 to 23 still picks exactly one.
    for (std::int32_t hour : {-1, -2, 25, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(hour);
        EXPECT_NE(healerIsIn(1, hour), healerIsIn(2, hour));
    }
}

TEST(HealerRules, TheMultiplierGrowsTheCloserTheLastPaidService) {
    const struct {
        HealerVisitTime last;
        HealerVisitTime now;
        std::int32_t multiplier;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 1},     // never served
        {{0, 0, 0}, {0, 0, 0}, 1},     // never served, even on a day 0 from a save
        {{4, 13, 20}, {5, 13, 20}, 1}, // another day
        {{5, 13, 20}, {5, 14, 20}, 2}, // same day, another hour
        {{5, 13, 20}, {5, 13, 21}, 4}, // same hour, another minute
        {{5, 13, 20}, {5, 13, 20}, 8}, // the same minute
        {{5, 0, 0}, {5, 0, 0}, 8},     // a day stamped at midnight is a visit
        {{0, 3, 0}, {0, 3, 0}, 8},     // only all three at 0 means never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.last.day) + " " + std::to_string(c.last.hour) + ":" +
                     std::to_string(c.last.minute));
        EXPECT_EQ(healerPriceMultiplier(c.last, c.now), c.multiplier);
    }
}

TEST(HealerRules, PricesAreTheBasePricesTimesTheMultiplier) {
    const HealerPriceRecord base = healerPricesFor(1);
    EXPECT_EQ(base.diagnose, 10);
    EXPECT_EQ(base.removeDelusions, 200);
    EXPECT_EQ(base.removeAlcohol, 20);
    EXPECT_EQ(base.cureDiseases, 200);
    EXPECT_EQ(base.cleansePoisons, 100);
    EXPECT_EQ(base.healPerHitPoint, 10);
    const HealerPriceRecord eight = healerPricesFor(8);
    EXPECT_EQ(eight.diagnose, 80);
    EXPECT_EQ(eight.removeDelusions, 1600);
    EXPECT_EQ(eight.removeAlcohol, 160);
    EXPECT_EQ(eight.cureDiseases, 1600);
    EXPECT_EQ(eight.cleansePoisons, 800);
    EXPECT_EQ(eight.healPerHitPoint, 80);
    EXPECT_EQ(healerPricesFor(2).cureDiseases, 400);
    EXPECT_EQ(healerPricesFor(4).removeAlcohol, 80);
    // Saturating, never wrapping.
    EXPECT_EQ(healerPricesFor(INT_MAX).removeDelusions, INT_MAX);
}

TEST(HealerRules, HealingCostsEveryHitPointBoughtAndStopsAtTheMaximum) {
    EXPECT_EQ(healingPrice(10, 10), 100);
    EXPECT_EQ(healingPrice(3, 80), 240);
    EXPECT_EQ(healingPrice(0, 10), 0);
    EXPECT_EQ(healingPrice(-5, 10), 0);
    EXPECT_EQ(healingPrice(999999, 80), 79999920);
    EXPECT_EQ(healingPrice(INT_MAX, 80), INT_MAX);

    const struct {
        std::int32_t hitPoints, maxHitPoints, bought, after;
    } cases[] = {
        {47, 50, 10, 50}, // three below the maximum: stops there
        {10, 50, 5, 15},
        {50, 50, 1, 50},
        {10, 50, 0, 10},
        {60, 50, 5, 60}, // already above the maximum: not lowered
        {INT_MAX - 1, INT_MAX, 999999, INT_MAX},
        {-5, 20, 3, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hitPoints) + "/" + std::to_string(c.maxHitPoints) + " +" +
                     std::to_string(c.bought));
        EXPECT_EQ(hitPointsAfterHealing(c.hitPoints, c.maxHitPoints, c.bought), c.after);
    }
}

TEST(HealerRules, DiagnosisMakesAnUnknownDiseaseKnownAndLeavesOtherValues) {
    const struct {
        std::int32_t before, after;
    } cases[] = {{0, 0},   {1, 15},  {7, 15},  {14, 15},
                 {15, 15}, {16, 16}, {-1, -1}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(diseaseAfterDiagnosis(c.before), c.after);
    }
}
