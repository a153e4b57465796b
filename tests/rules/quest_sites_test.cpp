// The fountains' drinks by Dungeon level and the floor finds' squares.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "guilds/quest_site_rules.h"
#include "world/game_types.h"
#include "world/player_record.h"

// Level 1 has five messages and level 2 has three. Level 3 reports a roll top of 0 and gives the
// same message for any roll, while maps outside 1 to 3 give empty text. A roll outside the range
// from 1 to the top reads as the first message.
TEST(FountainRules, MessagesByLevelAndRoll) {
    const struct {
        std::int32_t map;
        std::int32_t roll;
        std::string message;
    } cases[] = {
        {1, 1, "The water tastes delicious!"},
        {1, 2, "Ahh! The water tastes@@absolutely marvelous!"},
        {1, 5, "Ahh! Now you feel much better!"},
        {2, 1, "Your health improves rapidly!"},
        {2, 3, "You feel a wave of relief@@sweep over you!"},
        {3, 1, "The water tastes delicious!"},
        {3, 4, "The water tastes delicious!"},
        {0, 1, ""},
        {4, 2, ""},
        // A roll the table does not hold reads as the first message.
        {1, 6, "The water tastes delicious!"},
        {2, 0, "Your health improves rapidly!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fountainDrinkMessage(c.map, c.roll), c.message) << c.map << " " << c.roll;
    }
    EXPECT_EQ(fountainMessageRollTop(1), 5);
    EXPECT_EQ(fountainMessageRollTop(2), 3);
    EXPECT_EQ(fountainMessageRollTop(3), 0);
    EXPECT_EQ(fountainMessageRollTop(0), 0);
}

// Every case starts at thirst 90 and hitPoints 7 of 40. Level 1 quenches thirst and heals to the
// maximum, levels 2 and 3 only quench thirst, and any other map changes nothing.
TEST(FountainRules, ADrinkRefreshesByLevel) {
    const struct {
        std::int32_t map;
        std::int32_t thirst;
        std::int32_t hitPoints;
    } cases[] = {{1, 0, 40}, {2, 0, 7}, {3, 0, 7}, {0, 90, 7}, {4, 90, 7}};
    for (const auto& c : cases) {
        PlayerRecord p{};
        p.mapNumber = c.map;
        p.thirst = 90;
        p.hitPoints = 7;
        p.maxHitPoints = 40;
        applyFountainDrink(p);
        EXPECT_EQ(p.thirst, c.thirst) << c.map;
        EXPECT_EQ(p.hitPoints, c.hitPoints) << c.map;
        // A second drink changes nothing further.
        applyFountainDrink(p);
        EXPECT_EQ(p.thirst, c.thirst) << c.map;
        EXPECT_EQ(p.hitPoints, c.hitPoints) << c.map;
    }
}

// Codes 174, 175, 182 and 183 give the four finds, with flags 0, 1, 8 and 9. A fresh PlayerRecord
// has no flag set, so each find waits until its own flag is set.
TEST(FloorFindRules, FourSquaresEachWithItsOwnFlag) {
    const struct {
        std::int32_t code;
        FloorFind find;
        std::int32_t flag;
    } cases[] = {{174, FloorFind::marbleSword, 0},
                 {175, FloorFind::katana, 1},
                 {182, FloorFind::quartzRod, 8},
                 {183, FloorFind::note, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(floorFindAt(c.code), c.find) << c.code;
        EXPECT_EQ(floorFindFlag(c.find), c.flag) << c.code;
        PlayerRecord p{};
        EXPECT_TRUE(floorFindWaiting(p, c.find)) << c.code;
        p.floorObjectTaken[c.flag] = true;
        EXPECT_FALSE(floorFindWaiting(p, c.find)) << c.code;
    }
    // The codes between hide nothing.
    for (std::int32_t code : {0, 173, 176, 181, 184, 3}) {
        EXPECT_EQ(floorFindAt(code), FloorFind::none) << code;
    }
    // FloorFind::none never waits, even on a fresh record.
    EXPECT_FALSE(floorFindWaiting(PlayerRecord{}, FloorFind::none));
}

TEST(FloorFindRules, TheNoteCallsOnlyAWomanWoman) {
    // Only Sex::female gets "woman"; Sex::none gets the male line.
    EXPECT_EQ(congratulationLine(Sex::female), "Congratulations my good woman on");
    EXPECT_EQ(congratulationLine(Sex::male), "Congratulations my good man on");
    EXPECT_EQ(congratulationLine(Sex::none), "Congratulations my good man on");
}
