// Preparing a new character.
#pragma once

#include <cstdint>

// Gives the record its new-character values, then lets every subsystem reset
// its own part (the starting robe in object row 0, the spells, the places'
// standings). A new character inherits nothing of the one before: the guild
// locker, the Dungeon floor finds and the automap start empty.
void resetPlayer();
// Resets the record, places the player in the scenario (Scenario::city or
// Scenario::dungeon), runs the subsystems' new-character rolls (the day's
// wares and menus) and the creation screens while they are enabled.
void createNewCharacter(std::int32_t scenario);
