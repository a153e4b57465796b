#include "encounters/encounter_tables.h"

#include <cstddef>

#include "world/game_types.h"

namespace {

// Kind 71 is the lair's Troll King now that kinds 71 to 83 have blocks of
// their own; where the City's rows once read kind 17's block through kind
// 71, they name kind 17 itself, with the same weight.
const EncounterChanceRecord cityDayRows[] = {
    {41, 7},  {19, 76}, {19, 77}, {18, 18}, {18, 21}, {17, 78}, {16, 75}, {12, 12},
    {10, 17}, {10, 17}, {8, 20},  {8, 10},  {7, 73},  {6, 74},  {6, 1},   {6, 50},
    {5, 1},   {5, 14},  {4, 13},  {4, 53},  {3, 7},   {3, 12},  {3, 1},   {1, 72},
    {1, 19},  {1, 2},   {1, 1},   {1, 51},  {2, 83}};

const EncounterChanceRecord cityNightRows[] = {
    {19, 37}, {17, 17}, {17, 32}, {17, 34}, {16, 35}, {15, 44}, {12, 27}, {10, 1}, {9, 1},  {9, 81},
    {8, 26},  {7, 48},  {7, 10},  {7, 45},  {7, 36},  {6, 73},  {5, 74},  {5, 50}, {4, 79}, {4, 1},
    {3, 82},  {3, 53},  {3, 3},   {3, 80},  {3, 23},  {3, 25},  {2, 39},  {2, 18}, {2, 12}, {2, 21},
    {2, 4},   {2, 78},  {2, 72},  {2, 7},   {2, 1},   {1, 17},  {1, 58},  {1, 38}, {1, 12}, {1, 20},
    {1, 76},  {1, 77},  {1, 75},  {1, 51},  {1, 14},  {1, 13},  {1, 19},  {1, 2}};

const EncounterChanceRecord dungeonZoneRows[] = {{30, 7},  {30, 1},  {30, 32}, {30, 14},
                                                 {15, 13}, {30, 11}, {20, 12}, {20, 41},
                                                 {20, 26}, {15, 56}, {15, 21}};

const EncounterChanceRecord dungeonRows[] = {
    {8, 1},   {6, 1},  {3, 1},  {5, 1},  {3, 3},  {3, 4},  {3, 5},  {6, 7},  {3, 9},  {3, 10},
    {13, 11}, {8, 12}, {8, 13}, {8, 14}, {8, 17}, {3, 18}, {3, 19}, {3, 20}, {3, 21}, {3, 22},
    {3, 23},  {3, 24}, {3, 25}, {8, 26}, {8, 27}, {3, 28}, {3, 29}, {3, 30}, {3, 31}, {8, 32},
    {3, 33},  {3, 34}, {3, 35}, {3, 36}, {3, 37}, {3, 38}, {3, 39}, {3, 40}, {8, 41}, {3, 42},
    {3, 43},  {3, 44}, {3, 45}, {3, 46}, {3, 47}, {3, 48}, {3, 49}, {3, 50}, {3, 51}, {3, 52},
    {3, 53},  {3, 54}, {3, 55}, {3, 56}, {3, 57}, {3, 58}, {3, 59}, {3, 60}, {3, 61}, {3, 62},
    {3, 63},  {3, 64}, {3, 69}, {3, 70}};

// Index: location code - 128.
const FixedEncounterRecord fixedEncounterRows[fixedEncounterSquares] = {
    {6, 1},  {6, 1},  {6, 1},  {6, 1},  {6, 1},  {6, 1},  {6, 1},  {65, 1},
    {55, 1}, {5, 1},  {52, 1}, {63, 1}, {39, 3}, {46, 4}, {25, 7}, {40, 8},
    {31, 1}, {33, 1}, {48, 3}, {55, 1}, {37, 8}, {28, 8}, {34, 8}, {29, 1},
    {37, 1}, {46, 4}, {52, 1}, {70, 1}, {40, 1}, {33, 1}, {55, 8}, {0, 1}};

const KingsLair kingsLairs[] = {{trollLairCode, 71, 7, 8, &PlayerRecord::trollKingSlain,
                                 &PlayerRecord::trollFightPending, &PlayerRecord::trollLairKeeps},
                                {goblinLairCode, 70, 6, 8, &PlayerRecord::goblinKingSlain,
                                 &PlayerRecord::goblinFightPending,
                                 &PlayerRecord::goblinLairKeeps}};

template <std::size_t n> constexpr std::int32_t rowCountOf(const EncounterChanceRecord (&)[n]) {
    return static_cast<std::int32_t>(n);
}

constexpr std::int32_t night = 1;

bool isDungeonZoneOfItsOwn(std::int32_t zone) {
    return zone == 16 || zone == 17;
}

} // namespace

const EncounterTable cityDayEncounters = {cityDayRows, rowCountOf(cityDayRows)};
const EncounterTable cityNightEncounters = {cityNightRows, rowCountOf(cityNightRows)};
const EncounterTable dungeonZoneEncounters = {dungeonZoneRows, rowCountOf(dungeonZoneRows)};
const EncounterTable dungeonEncounters = {dungeonRows, rowCountOf(dungeonRows)};

std::int32_t weightedRollRow(const EncounterTable& table, std::int32_t r) {
    std::int32_t sum = 0;
    for (std::int32_t row = 0; row < table.rowCount; ++row) {
        sum += table.rows[row].weight;
        if (sum > r) {
            return row;
        }
    }
    return -1;
}

std::int32_t weightedRollKind(const EncounterTable& table, std::int32_t r) {
    const std::int32_t row = weightedRollRow(table, r);
    return row < 0 ? 0 : table.rows[row].monsterKind;
}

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
    RandomEncounterKind result{weightedRollKind(*table, r), false};
    if (scenario == Scenario::dungeon) {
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

const FixedEncounterRecord* fixedEncounterAt(std::int32_t locationCode) {
    if (locationCode < firstFixedEncounterCode || locationCode > lastFixedEncounterCode) {
        return nullptr;
    }
    return &fixedEncounterRows[locationCode - firstFixedEncounterCode];
}

const KingsLair* kingsLairAt(std::int32_t locationCode) {
    for (const KingsLair& lair : kingsLairs) {
        if (lair.locationCode == locationCode) {
            return &lair;
        }
    }
    return nullptr;
}

std::int32_t lairFightFor(bool kingSlain, bool fightPending) {
    if (!fightPending) {
        return LairFight::none;
    }
    return kingSlain ? LairFight::horde : LairFight::king;
}
