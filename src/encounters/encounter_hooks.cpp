/*
 * Resets and starts the encounter subsystem. For a new character it clears the fixed-encounter
 * flags and the held square. At each game start it loads the monster file, the monster table and
 * the weapon table. For tests it returns every encounter global to its zero state.
 */
#include "encounters/encounter_hooks.h"

#include <algorithm>
#include <iterator>

#include "encounters/combat.h"
#include "encounters/encounter_animation.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_state.h"
#include "encounters/encounters.h"
#include "encounters/message_queue.h"
#include "encounters/monster_tables.h"
#include "items/weapon_tables.h"
#include "world/player_record.h"

void resetEncountersForNewCharacter() {
    std::fill(std::begin(player.fixedEncounterDone), std::end(player.fixedEncounterDone), false);
    // Otherwise a square held by the previous character could still skip a once-only square at the
    // same spot.
    forgetHeldSquare();
}

void startEncounters() {
    loadMonsterFile();
    initMonsterOffsets();
    buildMonsterTable();
    // The weapon file is the items', but every game start reads it right
    // after the monster table.
    loadWeaponTable();
}

void resetEncountersForTests() {
    encounterActive = false;
    resetMonsterTableForTests();
    encounterAnimStep = 0;
    encounterAnimCountdown = 0;
    encounterAnimOffsetX = 0;
    encounterAnimOffsetY = 0;
    encounterAnimFrame = 0;
    encounterAnimFirstStep = 0;
    encounterAnimLastStep = 0;
    encounterAnimRestart = false;
    resetEncounterGroupForTests();
    clearMessageQueue();
    resetCombatForTests();
    forgetHeldSquare();
}
