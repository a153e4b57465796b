// Preparing a new character.
#pragma once

#include <cstdint>

// resetPlayer lives in the rules; declared here too for the creation's callers.
#include "world/player_reset.h"

// Resets the record, places the player in the scenario (Scenario::city or
// Scenario::dungeon), runs the subsystems' new-character rolls (the day's
// wares and menus) and the creation screens while they are enabled.
void createNewCharacter(std::int32_t scenario);
