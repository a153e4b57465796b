// Every count the clock moves stops at the end of the int: a value at its
// limit (from a long game or a damaged save) neither wraps nor trips the
// overflow checks the tests run under.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>

#include "world/clock.h"
#include "world/player_record.h"

namespace {

void newYearsEve() {
    player.minute = 59;
    player.hour = 23;
    player.day = 31;
    player.month = 12;
}

struct LimitCase {
    const char* what;
    std::int32_t* field;
    std::int32_t start;
    void (*arrange)(); // the rest of the state the case needs
    void (*tick)();
    std::int32_t want;
};

void nothing() {}

const LimitCase limitCases[] = {
    {"hunger at the top", &player.hunger, INT32_MAX, [] { player.minute = 59; }, advanceMinute,
     INT32_MAX},
    {"hunger one below the top", &player.hunger, INT32_MAX - 1, nothing, advanceHour, INT32_MAX},
    {"thirst at the top", &player.thirst, INT32_MAX, nothing, advanceHour, INT32_MAX},
    {"the last year repeats", &player.year, INT32_MAX, newYearsEve, advanceMinute, INT32_MAX},
    {"and its calendar starts again", &player.month, 12,
     [] {
         newYearsEve();
         player.year = INT32_MAX;
     },
     advanceMinute, 1},
    {"hit points at the bottom with rabies", &player.hitPoints, INT32_MIN,
     [] { player.diseases[0] = 15; }, advanceHour, INT32_MIN},
    {"hit points near the bottom with every poison", &player.hitPoints, INT32_MIN + 20,
     [] {
         for (std::int32_t& poison : player.poisons) {
             poison = 1;
         }
         player.diseases[0] = INT32_MAX;
     },
     advanceHour, INT32_MIN},
    {"rabies at the top stays", &player.diseases[0], INT32_MAX, nothing, advanceHour, INT32_MAX},
    {"intoxication at the top wears off", &player.intoxication, INT32_MAX, nothing, advanceHour,
     INT32_MAX - 1},
    {"intoxication at the bottom stays", &player.intoxication, INT32_MIN, nothing, advanceHour,
     INT32_MIN},
    {"protection at the bottom stays", &player.protectionPlus2, INT32_MIN, nothing, advanceHour,
     INT32_MIN},
    {"invulnerability at the top counts down", &player.invulnerabilities[8], INT32_MAX, nothing,
     advanceHour, INT32_MAX - 1},
    {"minute past its range", &player.minute, INT32_MAX, nothing, advanceMinute, 0},
    {"hour past its range gives the night sky", &player.daylightPhase, 0,
     [] { player.hour = INT32_MAX; }, advanceMinute, 1},
    {"day past its range", &player.day, INT32_MAX,
     [] {
         player.hour = 23;
         player.minute = 59;
     },
     advanceMinute, 1},
    {"month past its range", &player.month, INT32_MAX,
     [] {
         player.day = 31;
         player.hour = 23;
         player.minute = 59;
     },
     advanceMinute, 1},
    {"experience at the top", &player.experience, INT32_MAX, [] { player.level = 30; },
     [] { addExperience(INT32_MAX); }, INT32_MAX},
    {"experience at the bottom", &player.experience, INT32_MIN, nothing,
     [] { addExperience(INT32_MIN); }, INT32_MIN},
};

TEST(ClockLimits, EveryCountStopsAtItsLimit) {
    for (const LimitCase& c : limitCases) {
        player = PlayerRecord{};
        player.day = 10;
        player.month = 6;
        c.arrange();
        *c.field = c.start;
        c.tick();
        EXPECT_EQ(*c.field, c.want) << c.what;
    }
}

// A level at the top of every count it raises: twenty levels, so that every
// statistic draws a gain above 0 at least once.
TEST(ClockLimits, LevelsStopAtTheTop) {
    std::int32_t* const counts[] = {&player.level,        &player.hitPoints, &player.maxHitPoints,
                                    &player.stamina,      &player.charisma,  &player.strength,
                                    &player.intelligence, &player.wisdom,    &player.skill,
                                    &player.speed};
    for (std::int32_t* count : counts) {
        *count = INT32_MAX;
    }
    for (int i = 0; i < 20; ++i) {
        gainLevel();
    }
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        EXPECT_EQ(*counts[i], INT32_MAX) << i;
    }
}

} // namespace
