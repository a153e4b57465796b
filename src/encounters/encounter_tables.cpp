/*
 * Holds the weighted monster tables for the City by day and night and for the Dungeon, the
 * once-only square rows, and the two lairs, plus pure lookups over them. A roll r picks the first
 * row whose running weight sum exceeds it. randomEncounterKind chooses the table from scenario,
 * daylight phase and zone, then applies the Dungeon's miss and fourth-level rules.
 * fixedEncounterAt and kingsLairAt map location codes to their records, and lairFightFor turns a
 * lair's two flags into the fight to start.
 */
#include "encounters/encounter_tables.h"

#include <cstddef>

#include "world/game_types.h"

namespace {

// Kind 71 is the lair's Troll King now that kinds 71 to 83 have blocks of
// their own; where the City's rows once read kind 17's block through kind
// 71, they name kind 17 itself, with the same weight.
// clang-format off
const EncounterChanceRecord cityDayRows[] = {
    {.weight = 41, .monsterKind = 7},  {.weight = 19, .monsterKind = 76}, {.weight = 19, .monsterKind = 77},
    {.weight = 18, .monsterKind = 18}, {.weight = 18, .monsterKind = 21}, {.weight = 17, .monsterKind = 78},
    {.weight = 16, .monsterKind = 75}, {.weight = 12, .monsterKind = 12}, {.weight = 10, .monsterKind = 17},
    {.weight = 10, .monsterKind = 17}, {.weight = 8,  .monsterKind = 20}, {.weight = 8,  .monsterKind = 10},
    {.weight = 7,  .monsterKind = 73}, {.weight = 6,  .monsterKind = 74}, {.weight = 6,  .monsterKind = 1},
    {.weight = 6,  .monsterKind = 50}, {.weight = 5,  .monsterKind = 1},  {.weight = 5,  .monsterKind = 14},
    {.weight = 4,  .monsterKind = 13}, {.weight = 4,  .monsterKind = 53}, {.weight = 3,  .monsterKind = 7},
    {.weight = 3,  .monsterKind = 12}, {.weight = 3,  .monsterKind = 1},  {.weight = 1,  .monsterKind = 72},
    {.weight = 1,  .monsterKind = 19}, {.weight = 1,  .monsterKind = 2},  {.weight = 1,  .monsterKind = 1},
    {.weight = 1,  .monsterKind = 51}, {.weight = 2,  .monsterKind = 83},
};
// clang-format on

// clang-format off
const EncounterChanceRecord cityNightRows[] = {
    {.weight = 19, .monsterKind = 37}, {.weight = 17, .monsterKind = 17}, {.weight = 17, .monsterKind = 32},
    {.weight = 17, .monsterKind = 34}, {.weight = 16, .monsterKind = 35}, {.weight = 15, .monsterKind = 44},
    {.weight = 12, .monsterKind = 27}, {.weight = 10, .monsterKind = 1},  {.weight = 9,  .monsterKind = 1},
    {.weight = 9,  .monsterKind = 81}, {.weight = 8,  .monsterKind = 26}, {.weight = 7,  .monsterKind = 48},
    {.weight = 7,  .monsterKind = 10}, {.weight = 7,  .monsterKind = 45}, {.weight = 7,  .monsterKind = 36},
    {.weight = 6,  .monsterKind = 73}, {.weight = 5,  .monsterKind = 74}, {.weight = 5,  .monsterKind = 50},
    {.weight = 4,  .monsterKind = 79}, {.weight = 4,  .monsterKind = 1},  {.weight = 3,  .monsterKind = 82},
    {.weight = 3,  .monsterKind = 53}, {.weight = 3,  .monsterKind = 3},  {.weight = 3,  .monsterKind = 80},
    {.weight = 3,  .monsterKind = 23}, {.weight = 3,  .monsterKind = 25}, {.weight = 2,  .monsterKind = 39},
    {.weight = 2,  .monsterKind = 18}, {.weight = 2,  .monsterKind = 12}, {.weight = 2,  .monsterKind = 21},
    {.weight = 2,  .monsterKind = 4},  {.weight = 2,  .monsterKind = 78}, {.weight = 2,  .monsterKind = 72},
    {.weight = 2,  .monsterKind = 7},  {.weight = 2,  .monsterKind = 1},  {.weight = 1,  .monsterKind = 17},
    {.weight = 1,  .monsterKind = 58}, {.weight = 1,  .monsterKind = 38}, {.weight = 1,  .monsterKind = 12},
    {.weight = 1,  .monsterKind = 20}, {.weight = 1,  .monsterKind = 76}, {.weight = 1,  .monsterKind = 77},
    {.weight = 1,  .monsterKind = 75}, {.weight = 1,  .monsterKind = 51}, {.weight = 1,  .monsterKind = 14},
    {.weight = 1,  .monsterKind = 13}, {.weight = 1,  .monsterKind = 19}, {.weight = 1,  .monsterKind = 2},
};
// clang-format on

// clang-format off
const EncounterChanceRecord dungeonZoneRows[] = {
    {.weight = 30, .monsterKind = 7},  {.weight = 30, .monsterKind = 1},  {.weight = 30, .monsterKind = 32},
    {.weight = 30, .monsterKind = 14}, {.weight = 15, .monsterKind = 13}, {.weight = 30, .monsterKind = 11},
    {.weight = 20, .monsterKind = 12}, {.weight = 20, .monsterKind = 41}, {.weight = 20, .monsterKind = 26},
    {.weight = 15, .monsterKind = 56}, {.weight = 15, .monsterKind = 21},
};
// clang-format on

// clang-format off
const EncounterChanceRecord dungeonRows[] = {
    {.weight = 8,  .monsterKind = 1},  {.weight = 6,  .monsterKind = 1},  {.weight = 3,  .monsterKind = 1},
    {.weight = 5,  .monsterKind = 1},  {.weight = 3,  .monsterKind = 3},  {.weight = 3,  .monsterKind = 4},
    {.weight = 3,  .monsterKind = 5},  {.weight = 6,  .monsterKind = 7},  {.weight = 3,  .monsterKind = 9},
    {.weight = 3,  .monsterKind = 10}, {.weight = 13, .monsterKind = 11}, {.weight = 8,  .monsterKind = 12},
    {.weight = 8,  .monsterKind = 13}, {.weight = 8,  .monsterKind = 14}, {.weight = 8,  .monsterKind = 17},
    {.weight = 3,  .monsterKind = 18}, {.weight = 3,  .monsterKind = 19}, {.weight = 3,  .monsterKind = 20},
    {.weight = 3,  .monsterKind = 21}, {.weight = 3,  .monsterKind = 22}, {.weight = 3,  .monsterKind = 23},
    {.weight = 3,  .monsterKind = 24}, {.weight = 3,  .monsterKind = 25}, {.weight = 8,  .monsterKind = 26},
    {.weight = 8,  .monsterKind = 27}, {.weight = 3,  .monsterKind = 28}, {.weight = 3,  .monsterKind = 29},
    {.weight = 3,  .monsterKind = 30}, {.weight = 3,  .monsterKind = 31}, {.weight = 8,  .monsterKind = 32},
    {.weight = 3,  .monsterKind = 33}, {.weight = 3,  .monsterKind = 34}, {.weight = 3,  .monsterKind = 35},
    {.weight = 3,  .monsterKind = 36}, {.weight = 3,  .monsterKind = 37}, {.weight = 3,  .monsterKind = 38},
    {.weight = 3,  .monsterKind = 39}, {.weight = 3,  .monsterKind = 40}, {.weight = 8,  .monsterKind = 41},
    {.weight = 3,  .monsterKind = 42}, {.weight = 3,  .monsterKind = 43}, {.weight = 3,  .monsterKind = 44},
    {.weight = 3,  .monsterKind = 45}, {.weight = 3,  .monsterKind = 46}, {.weight = 3,  .monsterKind = 47},
    {.weight = 3,  .monsterKind = 48}, {.weight = 3,  .monsterKind = 49}, {.weight = 3,  .monsterKind = 50},
    {.weight = 3,  .monsterKind = 51}, {.weight = 3,  .monsterKind = 52}, {.weight = 3,  .monsterKind = 53},
    {.weight = 3,  .monsterKind = 54}, {.weight = 3,  .monsterKind = 55}, {.weight = 3,  .monsterKind = 56},
    {.weight = 3,  .monsterKind = 57}, {.weight = 3,  .monsterKind = 58}, {.weight = 3,  .monsterKind = 59},
    {.weight = 3,  .monsterKind = 60}, {.weight = 3,  .monsterKind = 61}, {.weight = 3,  .monsterKind = 62},
    {.weight = 3,  .monsterKind = 63}, {.weight = 3,  .monsterKind = 64}, {.weight = 3,  .monsterKind = 69},
    {.weight = 3,  .monsterKind = 70},
};
// clang-format on

// Index: location code - firstFixedEncounterCode.
// clang-format off
const FixedEncounterRecord fixedEncounterRows[fixedEncounterSquares] = {
    {.monsterKind = 6,  .count = 1}, {.monsterKind = 6,  .count = 1}, {.monsterKind = 6,  .count = 1}, {.monsterKind = 6,  .count = 1},
    {.monsterKind = 6,  .count = 1}, {.monsterKind = 6,  .count = 1}, {.monsterKind = 6,  .count = 1}, {.monsterKind = 65, .count = 1},
    {.monsterKind = 55, .count = 1}, {.monsterKind = 5,  .count = 1}, {.monsterKind = 52, .count = 1}, {.monsterKind = 63, .count = 1},
    {.monsterKind = 39, .count = 3}, {.monsterKind = 46, .count = 4}, {.monsterKind = 25, .count = 7}, {.monsterKind = 40, .count = 8},
    {.monsterKind = 31, .count = 1}, {.monsterKind = 33, .count = 1}, {.monsterKind = 48, .count = 3}, {.monsterKind = 55, .count = 1},
    {.monsterKind = 37, .count = 8}, {.monsterKind = 28, .count = 8}, {.monsterKind = 34, .count = 8}, {.monsterKind = 29, .count = 1},
    {.monsterKind = 37, .count = 1}, {.monsterKind = 46, .count = 4}, {.monsterKind = 52, .count = 1}, {.monsterKind = 70, .count = 1},
    {.monsterKind = 40, .count = 1}, {.monsterKind = 33, .count = 1}, {.monsterKind = 55, .count = 8}, {.monsterKind = 0,  .count = 1},
};
// clang-format on

const KingsLair kingsLairs[] = {
    {.locationCode = trollLairCode,
     .kingKind = 71,
     .hordeKind = 7,
     .hordeCount = 8,
     .kingSlain = &PlayerRecord::trollKingSlain,
     .fightPending = &PlayerRecord::trollFightPending,
     .keeps = &PlayerRecord::trollLairKeeps},
    {.locationCode = goblinLairCode,
     .kingKind = 70,
     .hordeKind = 6,
     .hordeCount = 8,
     .kingSlain = &PlayerRecord::goblinKingSlain,
     .fightPending = &PlayerRecord::goblinFightPending,
     .keeps = &PlayerRecord::goblinLairKeeps},
};

// Counts an array's rows from its type, so each table's rowCount follows any row added or removed
// without a hand-kept number.
template <std::size_t n> constexpr std::int32_t rowCountOf(const EncounterChanceRecord (&)[n]) {
    return static_cast<std::int32_t>(n);
}

// Only a daylightPhase of exactly 1 selects the night table; every other value, 0 included, gives
// the day table.
constexpr std::int32_t night = 1;

// Zones 16 and 17 roll on dungeonZoneEncounters; every other Dungeon zone rolls on
// dungeonEncounters.
bool isDungeonZoneOfItsOwn(std::int32_t zone) {
    return zone == 16 || zone == 17;
}

} // namespace

// Each table pairs a row array with its count. A kind named on several rows is met with their
// weights summed: kind 1 in the City by day gets 6 + 5 + 3 + 1 = 15.
const EncounterTable cityDayEncounters = {cityDayRows, rowCountOf(cityDayRows)};
const EncounterTable cityNightEncounters = {cityNightRows, rowCountOf(cityNightRows)};
const EncounterTable dungeonZoneEncounters = {dungeonZoneRows, rowCountOf(dungeonZoneRows)};
const EncounterTable dungeonEncounters = {dungeonRows, rowCountOf(dungeonRows)};

// Walks the rows in order, adding weights, and returns the first row whose running sum exceeds r.
// In cityDayEncounters, r = 40 gives row 0 since 41 > 40, and r = 41 gives row 1 since 41 + 19 =
// 60 > 41. Row order matters: the same weights in another order map rolls to other kinds.
std::int32_t weightedRollRow(const EncounterTable& table, std::int32_t r) {
    std::int32_t sum = 0;
    for (std::int32_t row = 0; row < table.rowCount; ++row) {
        sum += table.rows[row].weight;
        // The test is strictly greater, so a row of weight w takes exactly w values of r, and a
        // weight of 0 would take none.
        if (sum > r) {
            return row;
        }
    }
    // Reached when r is at least the total weight, or when the table has no rows.
    return -1;
}

// Turns a miss into kind 0, which callers outside the Dungeon receive as it is.
std::int32_t weightedRollKind(const EncounterTable& table, std::int32_t r) {
    const std::int32_t row = weightedRollRow(table, r);
    return row < 0 ? 0 : table.rows[row].monsterKind;
}

// The City's table is picked by day or night, and the Dungeon's by zone. Any other scenario rolls
// on none, and rollRandomEncounter then passes r = 0 without drawing.
const EncounterTable* randomEncounterTable(std::int32_t scenario, std::int32_t daylightPhase,
                                           std::int32_t zone) {
    switch (scenario) {
    case Scenario::city:
        return daylightPhase == night ? &cityNightEncounters : &cityDayEncounters;
    case Scenario::dungeon:
        return isDungeonZoneOfItsOwn(zone) ? &dungeonZoneEncounters : &dungeonEncounters;
    default:
        return nullptr;
    }
}

RandomEncounterKind randomEncounterKind(std::int32_t scenario, std::int32_t daylightPhase,
                                        std::int32_t zone, std::int32_t mapNumber, std::int32_t r) {
    const EncounterTable* table = randomEncounterTable(scenario, daylightPhase, zone);
    if (table == nullptr) {
        return {0, false};
    }
    // Outside the Dungeon, a roll no row takes still yields kind 0 here, with dungeonRollMissed
    // false.
    RandomEncounterKind result{weightedRollKind(*table, r), false};
    if (scenario == Scenario::dungeon) {
        // Rolls the same table and r a second time to learn whether a row took it, since kind 0
        // alone does not say so.
        if (weightedRollRow(*table, r) < 0) {
            result = {1, true};
        }
        // No stair leads to a fourth level, but its rule stays.
        if (mapNumber == fourthDungeonLevel) {
            result.kind = fourthLevelMonsterKind;
        }
    }
    return result;
}

// Both ends of the range are inclusive. The index is the offset from firstFixedEncounterCode, so
// the first code gives row 0 and lastFixedEncounterCode the final row. The pointer points into the
// static fixedEncounterRows and stays valid for the whole run.
const FixedEncounterRecord* fixedEncounterAt(std::int32_t locationCode) {
    if (locationCode < firstFixedEncounterCode || locationCode > lastFixedEncounterCode) {
        return nullptr;
    }
    return &fixedEncounterRows[locationCode - firstFixedEncounterCode];
}

// Linear search over the two lairs, returning a pointer into the static kingsLairs. Its
// PlayerField members point to PlayerRecord members, which runLairFight applies to player with .*.
const KingsLair* kingsLairAt(std::int32_t locationCode) {
    for (const KingsLair& lair : kingsLairs) {
        if (lair.locationCode == locationCode) {
            return &lair;
        }
    }
    return nullptr;
}

// A pending fight starts with the king while he lives, and with his horde alone once he is slain.
// With nothing pending the result is none, whatever kingSlain says. runLairFight clears the
// pending flag before the encounter, so each setting of the flag starts one fight.
std::int32_t lairFightFor(bool kingSlain, bool fightPending) {
    if (!fightPending) {
        return LairFight::none;
    }
    return kingSlain ? LairFight::horde : LairFight::king;
}
