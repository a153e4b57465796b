// What the rest of the game calls of the encounters: the monster tables and
// the encounter rolls, each declared beside the file that holds it.
#pragma once

#include "encounters/encounter_rolls.h"
#include "encounters/monster_tables.h"
