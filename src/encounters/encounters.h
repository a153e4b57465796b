// What the rest of the game calls of the encounters: the monster and weapon
// tables and the encounter rolls.
#pragma once

#include <cstdint>

constexpr int monsterFileSize = 45056;
extern std::uint8_t monsterFileImage[monsterFileSize];

void loadMonsterFile();
void initMonsterOffsets();
void buildMonsterTable();
void loadWeaponTable();

// Once per pass in the Dungeon, and once per game minute.
void checkFixedEncounters();
void checkRandomEncounter();
