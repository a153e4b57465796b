/*
 * Tests the clock rules against the global player record. They cover how advanceMinute and
 * advanceHour roll the calendar, the hourly changes to needs, timers, rabies and poisons, when the
 * daily restocks and bank interest run, the daylight phase, experience and levels, and the status
 * words. The fixture resets the player and seeds rand before each test, so random draws repeat
 * from run to run. Tests that depend on draws reseed, replay the same draws themselves, and
 * compare the two results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/new_character.h"
#include "items/object_buffer.h"
#include "support/rules/daily_rolls_snapshot.h"
#include "world/clock.h"
#include "world/player_record.h"

namespace {

class ClockTest : public ::testing::Test {
  protected:
    // Each test starts from resetPlayer's record and seed 5, so no result depends on which tests
    // ran before.
    void SetUp() override {
        resetPlayer();
        std::srand(5);
    }

    // The defaults of day 10, month 6 and year 0 keep a single minute or hour tick away from any
    // month or year boundary.
    void setTime(std::int32_t hour, std::int32_t minute, std::int32_t day = 10,
                 std::int32_t month = 6, std::int32_t year = 0) {
        player.hour = hour;
        player.minute = minute;
        player.day = day;
        player.month = month;
        player.year = year;
    }
};

TEST_F(ClockTest, CalendarRollOvers) {
    struct Case {
        const char* what;
        std::int32_t hour, minute, day, month, year;
        std::int32_t wantHour, wantMinute, wantDay, wantMonth, wantYear;
    };
    // Each row is a start time and the time one advanceMinute later. In the rows shown, day 30
    // moves on to 31 and only day 31 moves to the next month.
    const Case cases[] = {
        {"minute", 10, 20, 5, 3, 0, 10, 21, 5, 3, 0},
        {"minute to hour", 10, 59, 5, 3, 0, 11, 0, 5, 3, 0},
        {"hour to day", 23, 59, 5, 3, 0, 0, 0, 6, 3, 0},
        {"day 30 to 31", 23, 59, 30, 3, 0, 0, 0, 31, 3, 0},
        {"day 31 to the next month", 23, 59, 31, 3, 0, 0, 0, 1, 4, 0},
        {"December to the next year", 23, 59, 31, 12, 0, 0, 0, 1, 1, 1},
        {"years keep counting", 23, 59, 31, 12, 41, 0, 0, 1, 1, 42},
        // A damaged save's clock wraps as its last value would.
        {"values past their range", 40, 75, 33, 13, 0, 0, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        setTime(c.hour, c.minute, c.day, c.month, c.year);
        advanceMinute();
        EXPECT_EQ(player.hour, c.wantHour) << c.what;
        EXPECT_EQ(player.minute, c.wantMinute) << c.what;
        EXPECT_EQ(player.day, c.wantDay) << c.what;
        EXPECT_EQ(player.month, c.wantMonth) << c.what;
        EXPECT_EQ(player.year, c.wantYear) << c.what;
    }
}

// Crossing into a new hour adds 2 to hunger (10 to 12) and thirst (3 to 5). The daylight phase is
// recomputed for 00:00, which is phase 1.
TEST_F(ClockTest, NewYearsEveToNewYear) {
    setTime(23, 59, 31, 12, 0);
    player.hunger = 10;
    player.thirst = 3;
    advanceMinute();
    EXPECT_EQ(player.hunger, 12);
    EXPECT_EQ(player.thirst, 5);
    EXPECT_EQ(player.daylightPhase, 1);
}

// What one tick does, by the kind of tick.
TEST_F(ClockTest, WhatEachTickDoes) {
    struct Case {
        const char* what;
        std::int32_t hour, minute, day;
        void (*tick)();
        std::int32_t needsGain; // hunger and thirst
        std::int32_t drinkLoss; // intoxication and every timer
        bool dailyWork;         // restocks, menus and interest
    };
    // Any tick that ends an hour counts as an hourly tick, whether it is advanceHour or
    // advanceMinute at :59. The daily work runs only when the tick reaches midnight, from
    // advanceHour at 23:00 or advanceMinute at 23:59.
    const Case cases[] = {
        {"plain minute", 12, 30, 10, advanceMinute, 0, 0, false},
        {"minute ending an hour", 12, 59, 10, advanceMinute, 2, 1, false},
        {"hour", 12, 30, 10, advanceHour, 2, 1, false},
        {"hour at midnight", 23, 0, 10, advanceHour, 2, 1, true},
        {"midnight into day 31", 23, 59, 30, advanceMinute, 2, 1, true},
        // Our choice: the first of a month is a new day like any other.
        {"midnight into the next month", 23, 59, 31, advanceMinute, 2, 1, true},
    };
    for (const Case& c : cases) {
        setTime(c.hour, c.minute, c.day);
        player.hunger = 20;
        player.thirst = 30;
        player.intoxication = 5;
        player.protectionPlus1 = 3;
        player.protectionPlus2 = 4;
        for (std::int32_t& t : player.invulnerabilities) {
            t = 6;
        }
        // Noticeability gets a value so the test can check that a tick never lowers it.
        player.noticeability = 7;
        player.accountBalance[0] = 100000;
        // After this call, the test reads any snapshot entry other than -1 as rolled by the tick,
        // and any balance above 100000 as interest paid.
        markDailyRollsUnrolled();

        c.tick();

        EXPECT_EQ(player.hunger, 20 + c.needsGain) << c.what;
        EXPECT_EQ(player.thirst, 30 + c.needsGain) << c.what;
        EXPECT_EQ(player.intoxication, 5 - c.drinkLoss) << c.what;
        EXPECT_EQ(player.protectionPlus1, 3 - c.drinkLoss) << c.what;
        EXPECT_EQ(player.protectionPlus2, 4 - c.drinkLoss) << c.what;
        for (std::int32_t t : player.invulnerabilities) {
            EXPECT_EQ(t, 6 - c.drinkLoss) << c.what;
        }
        EXPECT_EQ(player.noticeability, 7) << c.what;
        const DailyRollsSnapshot after = takeDailyRollsSnapshot();
        EXPECT_EQ(after.smiths[1] != -1, c.dailyWork) << c.what;
        EXPECT_EQ(after.clothingShops[0] != -1, c.dailyWork) << c.what;
        EXPECT_EQ(after.drinks[0] != -1, c.dailyWork) << c.what;
        EXPECT_EQ(after.food[0] != -1, c.dailyWork) << c.what;
        EXPECT_EQ(player.accountBalance[0] > 100000, c.dailyWork) << c.what;
    }
}

// A counter of 1 drops to 0 and stays there on the next hour. A counter already at 0 is not
// lowered below it.
TEST_F(ClockTest, CountersStopAtZero) {
    player.intoxication = 1;
    player.protectionPlus1 = 0;
    player.invulnerabilities[8] = 1;
    advanceHour();
    EXPECT_EQ(player.intoxication, 0);
    EXPECT_EQ(player.protectionPlus1, 0);
    EXPECT_EQ(player.invulnerabilities[8], 0);
    advanceHour();
    EXPECT_EQ(player.intoxication, 0);
    EXPECT_EQ(player.invulnerabilities[8], 0);
}

TEST_F(ClockTest, NewDayRunsItsWorkInOrder) {
    player.accountBalance[4] = 5000;
    setTime(23, 0, 12);
    // Same seed for the midnight tick and the direct calls below. Equal snapshots need the tick to
    // make the same rand draws, in the same order, as the five daily steps called one after
    // another.
    std::srand(77);
    advanceHour();
    const DailyRollsSnapshot afterMidnight = takeDailyRollsSnapshot();

    // The balance is reset because the tick's interest already raised it.
    player.accountBalance[4] = 5000;
    std::srand(77);
    restockSmiths();
    restockClothingShops();
    rollTavernDrinkMenus();
    rollTavernFoodMenus();
    applyDailyBankInterest();
    EXPECT_TRUE(afterMidnight == takeDailyRollsSnapshot());
}

TEST_F(ClockTest, RabiesGrowsThenHurts) {
    struct Case {
        std::int32_t counter;
        std::int32_t wantCounter;
        std::int32_t hitPointLoss;
    };
    // Counters of 0 or below stay put. From 1 to 14 the counter grows by one each hour, so 14
    // reaches 15 without a loss that hour. From 15 up it stays and costs 5 hit points an hour.
    const Case cases[] = {{0, 0, 0}, {-3, -3, 0}, {1, 2, 0}, {14, 15, 0}, {15, 15, 5}, {40, 40, 5}};
    for (const Case& c : cases) {
        player.diseases[0] = c.counter;
        player.hitPoints = 30;
        advanceHour();
        EXPECT_EQ(player.diseases[0], c.wantCounter) << c.counter;
        EXPECT_EQ(player.hitPoints, 30 - c.hitPointLoss) << c.counter;
    }
}

TEST_F(ClockTest, PoisonsHurtEveryHourAndStay) {
    struct Case {
        std::int32_t poisons[4];
        std::int32_t hitPointLoss;
    };
    // The four slots cost 2, 5, 7 and 10 an hour. All four at 3 cost 24, the same sum as all four
    // at 1, so the loss does not scale with the counter. The counters themselves are not lowered.
    const Case cases[] = {
        {{1, 0, 0, 0}, 2},  {{0, 1, 0, 0}, 5},  {{0, 0, 1, 0}, 7},
        {{0, 0, 0, 1}, 10}, {{3, 3, 3, 3}, 24}, {{0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::copy(std::begin(c.poisons), std::end(c.poisons), player.poisons);
        player.hitPoints = 10;
        advanceHour();
        EXPECT_EQ(player.hitPoints, 10 - c.hitPointLoss);
        EXPECT_TRUE(std::equal(std::begin(c.poisons), std::end(c.poisons), player.poisons));
    }
}

TEST_F(ClockTest, DaylightPhaseAtItsBoundaries) {
    struct Case {
        std::int32_t hour, minute, phase;
    };
    // Phase 1 runs from 19:00 to 4:29. It then rises every half hour from 2 at 4:30 to 7 at 7:00,
    // and is 0 from 7:30 to 15:59. It falls back from 7 at 16:00 to 2 at 18:30.
    const Case cases[] = {
        {0, 0, 1},  {4, 29, 1},  {4, 30, 2}, {5, 0, 3},   {5, 30, 4},  {6, 0, 5},  {6, 30, 6},
        {7, 0, 7},  {7, 29, 7},  {7, 30, 0}, {12, 0, 0},  {15, 59, 0}, {16, 0, 7}, {16, 30, 6},
        {17, 0, 5}, {17, 30, 4}, {18, 0, 3}, {18, 30, 2}, {18, 59, 2}, {19, 0, 1}, {23, 59, 1},
    };
    for (const Case& c : cases) {
        setTime(c.hour, c.minute);
        updateDaylightPhase();
        EXPECT_EQ(player.daylightPhase, c.phase) << c.hour << ":" << c.minute;
    }
}

TEST_F(ClockTest, LevelThresholds) {
    struct Case {
        const char* what;
        std::int32_t level, experience, award, wantLevel;
    };
    // The threshold doubles with each level: 200 at level 0, 400 at level 1, and 200 × 2^23 =
    // 1677721600 at level 23. Level 24 would need 3355443200, past INT32_MAX, so 2147483600 + 47 =
    // 2147483647 never reaches it. One award of 750 from 150 passes two thresholds but gives one
    // level.
    const Case cases[] = {
        {"199 at level 0", 0, 0, 199, 0},
        {"200 at level 0", 0, 199, 1, 1},
        {"two thresholds give one level", 0, 150, 750, 1},
        {"399 at level 1", 1, 300, 99, 1},
        {"400 at level 1", 1, 300, 100, 2},
        {"level 23 still reachable", 23, 1677721599, 1, 24},
        {"no level past the int32 range", 24, 2147483600, 47, 24},
    };
    for (const Case& c : cases) {
        player.level = c.level;
        player.experience = c.experience;
        addExperience(c.award);
        EXPECT_EQ(player.level, c.wantLevel) << c.what;
    }
}

TEST_F(ClockTest, NextAwardGivesTheNextLevel) {
    player.experience = 150;
    addExperience(750);
    EXPECT_EQ(player.level, 1);
    // The 901 already held passes level 1's threshold of 400, so a one-point award is enough to
    // give the level withheld before.
    addExperience(1);
    EXPECT_EQ(player.experience, 901);
    EXPECT_EQ(player.level, 2);
}

TEST_F(ClockTest, ExperienceDoesNotWrap) {
    player.level = 30;
    // 2147483000 + 100000 would pass INT32_MAX by 99353. The total stops at 2147483647, and no
    // level is gained above 30.
    player.experience = 2147483000;
    addExperience(100000);
    EXPECT_EQ(player.experience, 2147483647);
    EXPECT_EQ(player.level, 30);
}

// The draws come in a fixed order: hit points, then for each statistic its
// 1-to-100 chance and, above 30, its 0-to-3 gain.
TEST_F(ClockTest, LevelGainsDrawInOrder) {
    player.stamina = 20;
    player.charisma = 21;
    player.strength = 22;
    player.intelligence = 23;
    player.wisdom = 24;
    player.skill = 25;
    player.speed = 26;
    player.hitPoints = 7;
    player.maxHitPoints = 30;

    std::srand(1234);
    // Replays gainLevel's draws: rand()%21 for hit points, then for each statistic a 1-to-100
    // chance. A gain from 0 to 3 is drawn only when the chance is above 30, so a failed chance
    // uses one draw and a passed one two.
    const std::int32_t hitPointGain = std::rand() % 21;
    std::int32_t gains[7] = {};
    for (std::int32_t& gain : gains) {
        if (1 + std::rand() % 100 > 30) {
            gain = std::rand() % 4;
        }
    }

    // Reseeding makes gainLevel see exactly the draws replayed above.
    std::srand(1234);
    gainLevel();
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.hitPoints, 7 + hitPointGain);
    EXPECT_EQ(player.maxHitPoints, 30 + hitPointGain);
    const std::int32_t stats[] = {player.stamina,      player.charisma, player.strength,
                                  player.intelligence, player.wisdom,   player.skill,
                                  player.speed};
    for (int i = 0; i < 7; ++i) {
        // Statistic i started at 20 + i, so its expected value is that plus its replayed gain.
        EXPECT_EQ(stats[i], 20 + i + gains[i]) << i;
    }
}

TEST_F(ClockTest, ThirstAndHungerWords) {
    struct Case {
        std::int32_t value;
        const char* thirst;
        const char* hunger;
    };
    // The words begin at these values: Thirsty at 17, Very Thirsty at 33, Parched at 57, Hungry at
    // 17, Famished at 49, Starving at 97. Values of 16 and below show no word.
    const Case cases[] = {
        {0, "", ""},
        {16, "", ""},
        {17, "Thirsty", "Hungry"},
        {32, "Thirsty", "Hungry"},
        {33, "Very Thirsty", "Hungry"},
        {48, "Very Thirsty", "Hungry"},
        {49, "Very Thirsty", "Famished"},
        {56, "Very Thirsty", "Famished"},
        {57, "Parched", "Famished"},
        {96, "Parched", "Famished"},
        {97, "Parched", "Starving"},
    };
    for (const Case& c : cases) {
        player.thirst = c.value;
        player.hunger = c.value;
        EXPECT_EQ(describeThirst(), c.thirst) << c.value;
        EXPECT_EQ(describeHunger(), c.hunger) << c.value;
    }
}

TEST_F(ClockTest, DrinkWordsFollowStamina) {
    struct Case {
        std::int32_t stamina, intoxication;
        const char* word;
    };
    // At stamina 20, Tipsy covers 1 to 19, Drunk 20 to 39 and Very Drunk 40 and up.
    const Case cases[] = {
        {20, 0, ""},
        {20, 1, "Tipsy"},
        {20, 19, "Tipsy"},
        {20, 20, "Drunk"},
        {20, 39, "Drunk"},
        {20, 40, "Very Drunk"},
        {20, 500, "Very Drunk"},
        // A sober character shows no word whatever its stamina.
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        player.stamina = c.stamina;
        player.intoxication = c.intoxication;
        EXPECT_EQ(describeIntoxication(), c.word) << c.stamina << "/" << c.intoxication;
    }
}

TEST_F(ClockTest, LoadWordsFromCarriedWeightLessStrength) {
    struct Case {
        std::int32_t overStrength;
        const char* word;
    };
    // Burdened starts at 224 over strength, Encumbered at 240 and Immobilized! at 257.
    const Case cases[] = {{223, ""},           {224, "Burdened"},   {239, "Burdened"},
                          {240, "Encumbered"}, {256, "Encumbered"}, {257, "Immobilized!"}};
    // The robe weighs 4; the rest is gold, 16 coins to a unit of weight.
    player.copperCoins = 0;
    for (const Case& c : cases) {
        player.strength = 20;
        // Worked for 224: (224 + 16) × 16 + 15 = 3855 coins. That is 240 units with the 15 spare
        // coins rounded down, plus the robe's 4, giving 244, less strength 20, giving 224. The +15
        // checks that a part unit adds no weight.
        player.goldCoins = (c.overStrength + 20 - 4) * 16 + 15;
        EXPECT_EQ(describeEncumbrance(), c.word) << c.overStrength;
    }
}

TEST_F(ClockTest, PoisonAndDiseaseWords) {
    player.poisons[1] = 5;
    player.poisons[2] = 5;
    player.poisons[3] = 5;
    // Poisons in slots 1 to 3 alone show no word. Only slot 0 turns on Poisoned!, just as only
    // diseases[0] turns on Diseased!.
    EXPECT_EQ(describePoisoning(), "");
    player.poisons[0] = 1;
    EXPECT_EQ(describePoisoning(), "Poisoned!");
    EXPECT_EQ(describeDisease(), "");
    player.diseases[0] = 1;
    EXPECT_EQ(describeDisease(), "Diseased!");
    player.diseases[0] = 0;
    player.diseases[1] = 4;
    EXPECT_EQ(describeDisease(), "");
}

} // namespace
