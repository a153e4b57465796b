// The monsters being met: up to eight copies of one kind, slot 0 in front,
// and the header line and greeting sound that name them.
#pragma once

#include <cstdint>
#include <string>

#include "encounters/monster_tables.h"

constexpr int encounterGroupSize = 8;
// The blank row every empty slot copies; its hit points are 0.
constexpr int blankMonsterKind = 8;
constexpr int mirrorMonsterKind = 55;
// What encounterSoundFor gives where no sound greets the monsters.
constexpr std::int32_t noEncounterSound = -1;

extern MonsterRecord encounterGroup[encounterGroupSize];
extern std::int32_t liveMonsterCount;
extern std::int32_t frontMonsterIndex;
extern std::int32_t currentMonsterKind;
// Rounds fought so far; the header says "encounter" until the first is over.
extern std::int32_t encounterRound;

// count copies (clamped to 1 to 8) of the kind; a kind outside the table
// fills the group with blank rows. The mirror copies the player.
void setUpEncounterGroup(std::int32_t kind, std::int32_t count);
void removeFrontMonster();
void countLiveMonsters();

// The weaponTable row of the player's primary weapon, 0 (bare hands) when
// the slot is empty or names no weapon row.
std::int32_t playerWeaponRow();

std::string encounterHeaderText();
// The encounter sound for the scenario and the front monster's alignment.
std::int32_t encounterSoundFor(std::int32_t scenario, std::int32_t alignment);

void resetEncounterGroupForTests();
