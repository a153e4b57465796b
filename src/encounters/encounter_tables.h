// Which monster an encounter brings: the weighted tables of the random
// encounters, the Dungeon's once-only squares and the kings' lairs. Pure
// rules: the rolls come in as arguments, nothing is drawn.
#pragma once

#include <cstdint>

#include "world/once_only_squares.h"
#include "world/player_record.h"

struct EncounterChanceRecord {
    std::int32_t weight;      // share of a roll from 0 to 255
    std::int32_t monsterKind; // monsterTable row
};

struct EncounterTable {
    const EncounterChanceRecord* rows;
    std::int32_t rowCount;
};

extern const EncounterTable cityDayEncounters;
extern const EncounterTable cityNightEncounters;
extern const EncounterTable dungeonZoneEncounters; // Dungeon zones 16 and 17
extern const EncounterTable dungeonEncounters;     // the rest of the Dungeon

constexpr std::int32_t encounterRollHigh = 255;
constexpr std::int32_t fourthDungeonLevel = 4;
constexpr std::int32_t fourthLevelMonsterKind = 19;

// Row whose running weight sum first exceeds r, -1 when no row does.
std::int32_t weightedRollRow(const EncounterTable& table, std::int32_t r);
// That row's kind; 0 when no row takes the roll.
std::int32_t weightedRollKind(const EncounterTable& table, std::int32_t r);

// The table a random encounter rolls on; nullptr where none is rolled (the
// Arena).
const EncounterTable* randomEncounterTable(std::int32_t scenario, std::int32_t daylightPhase,
                                           std::int32_t zone);

struct RandomEncounterKind {
    std::int32_t kind;
    // A Dungeon roll no row took: reported, and kind 1 is met instead.
    bool dungeonRollMissed;
};

// The kind for the situation and the roll r (ignored where no table is
// rolled).
RandomEncounterKind randomEncounterKind(std::int32_t scenario, std::int32_t daylightPhase,
                                        std::int32_t zone, std::int32_t mapNumber, std::int32_t r);

// The Dungeon's once-only squares, one for each code from
// firstFixedEncounterCode to lastFixedEncounterCode.
constexpr std::int32_t fixedEncounterSquares = lastFixedEncounterCode - firstFixedEncounterCode + 1;

struct FixedEncounterRecord {
    std::int32_t monsterKind;
    std::int32_t count;
};

// The square's monsters; nullptr for any code outside 128 to 159.
const FixedEncounterRecord* fixedEncounterAt(std::int32_t locationCode);

// The kings' lairs.
constexpr std::int32_t trollLairCode = 1001;
constexpr std::int32_t goblinLairCode = 1002;

struct KingsLair {
    std::int32_t locationCode;
    std::int32_t kingKind;
    std::int32_t hordeKind;
    std::int32_t hordeCount;
    PlayerField<bool> kingSlain;
    PlayerField<bool> fightPending;
    PlayerField<std::int32_t> keeps; // what waits at the lair for room
};

// nullptr for any code but the two lairs.
const KingsLair* kingsLairAt(std::int32_t locationCode);

namespace LairFight {
enum : std::int32_t {
    none = 0,
    horde = 1, // the king is dead: his horde alone
    king = 2   // the king alone, his horde after him if he falls
};
}

// What a lair starts for its king's flags; anything but none clears the
// pending flag.
std::int32_t lairFightFor(bool kingSlain, bool fightPending);
