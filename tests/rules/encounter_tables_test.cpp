/*
 * Checks the encounter tables and their lookups. In the weighted tables each row's weight is added
 * to a running sum, and the first row whose sum exceeds the roll is chosen. randomEncounterKind
 * and randomEncounterTable pick a table by scenario, daylight phase, zone and map number.
 * fixedEncounterAt resolves squares coded in the map, and kingsLairAt with lairFightFor covers the
 * two kings' lairs. Each case names itself with SCOPED_TRACE, so a failure shows which table and
 * roll broke.
 */
#include "encounters/encounter_tables.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "encounters/combat.h"
#include "support/rules/encounter_situation.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// Adds the weights of the first rowCount rows only. A total under 255, like the night table's 250,
// leaves the highest rolls to no row.
std::int32_t weightSum(const EncounterTable& table) {
    std::int32_t sum = 0;
    for (std::int32_t row = 0; row < table.rowCount; ++row) {
        sum += table.rows[row].weight;
    }
    return sum;
}

} // namespace

TEST(EncounterTables, RowCountsAndWeights) {
    struct Case {
        const char* name;
        const EncounterTable& table;
        std::int32_t rows;
        std::int32_t weights;
    };
    // Because the night table sums to only 250, the rolls from 250 up must come out as kind 0 in
    // the boundary test below.
    const Case cases[] = {{"city by day", cityDayEncounters, 29, 255},
                          {"city by night", cityNightEncounters, 48, 250},
                          {"dungeon zones 16 and 17", dungeonZoneEncounters, 11, 255},
                          {"dungeon", dungeonEncounters, 64, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.rowCount, c.rows);
        EXPECT_EQ(weightSum(c.table), c.weights);
    }
}

// The first row whose running sum exceeds the roll: first row, a boundary
// (sum - 1 / sum), the last row, and the rolls no row takes (kind 0).
TEST(EncounterTables, RollsAtTheRowBoundaries) {
    struct Case {
        const char* name;
        const EncounterTable& table;
        std::int32_t r;
        std::int32_t row;
        std::int32_t kind;
    };
    // Traces: the day table's first row covers rolls 0 to 40, so 41 moves to row 1. Its last row
    // starts at 253 and ends at 254, when the sum reaches 255. The dungeon's row 10 covers 43 to
    // 55, and the zone table's row 4 ends at 134. A roll no row takes gives row -1 and kind 0.
    const Case cases[] = {
        {"day first", cityDayEncounters, 0, 0, 7},
        {"day end of first", cityDayEncounters, 40, 0, 7},
        {"day second", cityDayEncounters, 41, 1, 76},
        {"day third", cityDayEncounters, 60, 2, 77},
        {"day before last", cityDayEncounters, 252, 27, 51},
        {"day last", cityDayEncounters, 253, 28, 83},
        {"day last end", cityDayEncounters, 254, 28, 83},
        {"day none", cityDayEncounters, 255, -1, 0},
        {"night first", cityNightEncounters, 18, 0, 37},
        {"night second", cityNightEncounters, 19, 1, 17},
        {"night last", cityNightEncounters, 249, 47, 2},
        {"night none from 250", cityNightEncounters, 250, -1, 0},
        {"night none at 255", cityNightEncounters, 255, -1, 0},
        {"zone first", dungeonZoneEncounters, 0, 0, 7},
        {"zone 15-weight row", dungeonZoneEncounters, 134, 4, 13},
        {"zone after it", dungeonZoneEncounters, 135, 5, 11},
        {"zone last", dungeonZoneEncounters, 240, 10, 21},
        {"zone last end", dungeonZoneEncounters, 254, 10, 21},
        {"zone none", dungeonZoneEncounters, 255, -1, 0},
        {"dungeon first", dungeonEncounters, 0, 0, 1},
        {"dungeon before healer", dungeonEncounters, 42, 9, 10},
        {"dungeon healer start", dungeonEncounters, 43, 10, 11},
        {"dungeon healer end", dungeonEncounters, 55, 10, 11},
        {"dungeon after healer", dungeonEncounters, 56, 11, 12},
        {"dungeon before last", dungeonEncounters, 251, 62, 69},
        {"dungeon last", dungeonEncounters, 252, 63, 70},
        {"dungeon last end", dungeonEncounters, 254, 63, 70},
        {"dungeon none", dungeonEncounters, 255, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(weightedRollRow(c.table, c.r), c.row);
        EXPECT_EQ(weightedRollKind(c.table, c.r), c.kind);
    }
}

// Kind 71 is the lair's Troll King. The City's rows that named it meet kind
// 17 instead, with their weights: by day 10 of its own and 10 more, by night
// 1 and 17.
TEST(EncounterTables, TheCityNeverMeetsTheTrollKing) {
    struct Case {
        const char* name;
        std::int32_t daylightPhase;
        std::int32_t kind17Rolls;
    };
    const Case cases[] = {{"by day", 0, 20}, {"by night", 1, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t trollKings = 0;
        std::int32_t kind17s = 0;
        // Walking every roll from 0 to encounterRollHigh counts each row's weight exactly once, so
        // kind17s ends as the summed weight of the rows that meet kind 17.
        for (std::int32_t r = 0; r <= encounterRollHigh; ++r) {
            const std::int32_t kind =
                randomEncounterKind(Scenario::city, c.daylightPhase, 0, 1, r).kind;
            trollKings += kind == trollKingKind ? 1 : 0;
            kind17s += kind == 17 ? 1 : 0;
        }
        EXPECT_EQ(trollKings, 0);
        EXPECT_EQ(kind17s, c.kind17Rolls);
    }
    // The Troll King is still the troll lair's king, so only the City tables have lost him.
    const KingsLair* lair = kingsLairAt(trollLairCode);
    ASSERT_NE(lair, nullptr);
    EXPECT_EQ(lair->kingKind, trollKingKind);
}

TEST(EncounterTables, KindBySituation) {
    struct Case {
        EncounterSituation at;
        std::int32_t r;
        std::int32_t kind;
        bool missed;
    };
    // Phases 0 and 4 read the day table and phase 1 the night table. Zones 16 and 17 use the zone
    // table, while zones 15 and 18 use the main dungeon table. A Dungeon roll no row takes becomes
    // kind 1 with dungeonRollMissed set, but in the City such a roll gives kind 0 unflagged.
    // Dungeon map 4 always gives kind 19, flagging only the missed roll, and City map 4 is
    // unaffected. The Arena gives kind 0 whatever the roll.
    const Case cases[] = {
        {{"city by day", Scenario::city, 0, 0, 1}, 0, 7, false},
        {{"city at dawn rolls the day table", Scenario::city, 4, 0, 1}, 0, 7, false},
        {{"city by night", Scenario::city, 1, 0, 1}, 0, 37, false},
        {{"city day roll no row takes", Scenario::city, 0, 0, 1}, 255, 0, false},
        {{"city night roll no row takes", Scenario::city, 1, 0, 1}, 250, 0, false},
        {{"dungeon", Scenario::dungeon, 0, 15, 1}, 0, 1, false},
        {{"dungeon zone 16", Scenario::dungeon, 0, 16, 1}, 0, 7, false},
        {{"dungeon zone 17", Scenario::dungeon, 1, 17, 2}, 30, 1, false},
        {{"dungeon zone 18", Scenario::dungeon, 0, 18, 1}, 0, 1, false},
        {{"dungeon roll no row takes: kind 1", Scenario::dungeon, 0, 3, 1}, 255, 1, true},
        {{"zone roll no row takes: kind 1", Scenario::dungeon, 0, 16, 3}, 255, 1, true},
        {{"fourth level", Scenario::dungeon, 0, 3, 4}, 0, 19, false},
        {{"fourth level zone", Scenario::dungeon, 0, 16, 4}, 100, 19, false},
        {{"fourth level missed", Scenario::dungeon, 0, 3, 4}, 255, 19, true},
        {{"the fourth City map is no Dungeon level", Scenario::city, 0, 0, 4}, 0, 7, false},
        {{"arena", Scenario::arena, 0, 0, 1}, 0, 0, false},
        {{"arena ignores the roll", Scenario::arena, 1, 16, 4}, 255, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.name);
        const RandomEncounterKind met =
            randomEncounterKind(c.at.scenario, c.at.daylightPhase, c.at.zone, c.at.mapNumber, c.r);
        EXPECT_EQ(met.kind, c.kind);
        EXPECT_EQ(met.dungeonRollMissed, c.missed);
    }
    // randomEncounterTable returns no table for the Arena or for no scenario. Below, the City's
    // night phase and Dungeon zone 17 get their own tables.
    EXPECT_EQ(randomEncounterTable(Scenario::arena, 0, 0), nullptr);
    EXPECT_EQ(randomEncounterTable(Scenario::none, 0, 0), nullptr);
    EXPECT_EQ(randomEncounterTable(Scenario::city, 1, 0), &cityNightEncounters);
    EXPECT_EQ(randomEncounterTable(Scenario::dungeon, 0, 17), &dungeonZoneEncounters);
}

TEST(EncounterTables, FixedSquares) {
    struct Case {
        std::int32_t code;
        std::int32_t kind;
        std::int32_t count;
    };
    // Code 159, the last case, brings kind 0 with a count of 1, and counts elsewhere run from 1 up
    // to 8.
    const Case cases[] = {{128, 6, 1},  {134, 6, 1},  {135, 65, 1}, {140, 39, 3},
                          {142, 25, 7}, {143, 40, 8}, {148, 37, 8}, {152, 37, 1},
                          {155, 70, 1}, {158, 55, 8}, {159, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const FixedEncounterRecord* square = fixedEncounterAt(c.code);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->monsterKind, c.kind);
        EXPECT_EQ(square->count, c.count);
    }
    // Codes come from map files and saves: anything outside the squares is
    // no square.
    for (std::int32_t code : {-1, 0, 127, 160, 255, 1001, 1002, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(fixedEncounterAt(code), nullptr) << code;
    }
    // Every square brings 1 to 8 monsters of a kind the monster table has.
    for (std::int32_t code = firstFixedEncounterCode; code <= lastFixedEncounterCode; ++code) {
        const FixedEncounterRecord* square = fixedEncounterAt(code);
        ASSERT_NE(square, nullptr) << code;
        EXPECT_GE(square->count, 1) << code;
        EXPECT_LE(square->count, 8) << code;
        EXPECT_GE(square->monsterKind, 0) << code;
        EXPECT_LE(square->monsterKind, 83) << code;
    }
}

TEST(EncounterTables, KingsLairs) {
    const KingsLair* troll = kingsLairAt(trollLairCode);
    ASSERT_NE(troll, nullptr);
    EXPECT_EQ(troll->kingKind, 71);
    EXPECT_EQ(troll->hordeKind, 7);
    EXPECT_EQ(troll->hordeCount, 8);
    // Each lair holds pointers to PlayerRecord members rather than flag values, so the slain and
    // pending flags it names are read from whichever player record the caller uses.
    EXPECT_EQ(troll->kingSlain, &PlayerRecord::trollKingSlain);
    EXPECT_EQ(troll->fightPending, &PlayerRecord::trollFightPending);
    const KingsLair* goblin = kingsLairAt(goblinLairCode);
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->kingKind, 70);
    EXPECT_EQ(goblin->hordeKind, 6);
    EXPECT_EQ(goblin->hordeCount, 8);
    EXPECT_EQ(goblin->kingSlain, &PlayerRecord::goblinKingSlain);
    EXPECT_EQ(goblin->fightPending, &PlayerRecord::goblinFightPending);
    for (std::int32_t code : {0, 159, 1000, 1003}) {
        EXPECT_EQ(kingsLairAt(code), nullptr) << code;
    }

    // The second flag alone brings the king, and both flags together bring the horde. The first
    // flag alone, or neither flag, brings no fight.
    EXPECT_EQ(lairFightFor(false, false), LairFight::none);
    EXPECT_EQ(lairFightFor(true, false), LairFight::none);
    EXPECT_EQ(lairFightFor(false, true), LairFight::king);
    EXPECT_EQ(lairFightFor(true, true), LairFight::horde);
}
