// The rules of the fountains and the Dungeon floor finds, apart from their
// screens.
#pragma once

#include <cstdint>
#include <string>

#include "world/player_record.h"

// The top of the message roll of a drink on this map (from 1), or 0 when the
// map's drink has a single message or none.
std::int32_t fountainMessageRollTop(std::int32_t mapNumber);
// The message of a drink on this map for the roll; a roll out of range
// reads as 1.
std::string fountainDrinkMessage(std::int32_t mapNumber, std::int32_t roll);
// Level 1 quenches thirst and heals fully, levels 2 and 3 quench thirst,
// other maps do nothing.
void applyFountainDrink(PlayerRecord& p);

// The four squares of the Dungeon that hide an object.
enum class FloorFind { none, marbleSword, katana, quartzRod, note };

// The find of a location code, none for every other code.
FloorFind floorFindAt(std::int32_t locationCode);
// The flag row of a find (its location code minus 174).
std::int32_t floorFindFlag(FloorFind find);
// True while the find is still waiting on its square this run.
bool floorFindWaiting(const PlayerRecord& p, FloorFind find);
// The note's greeting for the player's sex.
std::string congratulationLine(std::int32_t sex);
