/*
 * Prepares a fresh character: resets the record, places it on the chosen scenario's starting cell
 * and facing, keeps that cell as the way back, runs the subsystems' new-character hooks, and runs
 * the name, sex and rolling screens only while creation is enabled.
 */
#include "game/new_character.h"

#include "game/main_menu.h"
#include "world/character_creation.h"
#include "world/name_entry_screens.h"
#include "world/player_record.h"
#include "world/subsystem_hooks.h"

void createNewCharacter(std::int32_t scenario) {
    resetPlayer();
    const bool dungeon = scenario == Scenario::dungeon;
    // Any scenario other than the Dungeon gets the City's start.
    if (dungeon) {
        player.scenario = Scenario::dungeon;
        player.mapNumber = 1;
        player.x = 49;
        player.y = 3;
        player.facing = Facing::west;
    } else {
        player.scenario = Scenario::city;
        player.mapNumber = 0;
        player.x = 35;
        player.y = 36;
        player.facing = Facing::north;
    }
    keepWayBackHere();

    runNewCharacterHooks();

    if (characterCreationEnabled) {
        enterNameAndSex();
        if (dungeon) {
            rollDungeonCharacter();
        } else {
            rollCityCharacter();
        }
    }
}
