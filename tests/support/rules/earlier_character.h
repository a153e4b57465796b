// Traces of an earlier character, for the tests of what a reset clears and
// what it leaves.
#pragma once

#include "guilds/guild_tables.h"
#include "world/automap.h"
#include "world/player_record.h"

// Leaves traces of an earlier character in every table a reset touches or
// must leave alone.
inline void dirtyEverything() {
    player.objectCount = 57;
    player.primaryWeapon = 3;
    player.clothing[2] = 9;
    player.hour = 17;
    player.day = 2;
    player.level = 7;
    player.guildLocker[4] = 33;
    player.floorObjectTaken[6] = true;
    player.tavernStanding[13] = 0;
    player.clothingShopStanding[0] = 4;
    player.accountBalance[8] = 1000;
    player.poisons[3] = 2;
    player.knownSpellCount = 6;
    player.openedDoors[19] = {4, 5, 1, 2};
    player.openedDoorCount = 20;
    player.cellOffset = 0.3f;
    player.screenMode = ScreenMode::location;
    for (auto& spell : knownSpells) {
        spell = {7, 66};
    }
    automapSeen[0] = 1;
    automapSeen[sizeof automapSeen - 1] = 1;

    // Fields a reset leaves as they were.
    player.activeSpellIndex = 12;
    player.previousX = 21;
    player.previousY = 22;
    player.placeId = 9;
    player.frontWall = 14;
    player.messageLine = "earlier";
    player.plainFont = 1;
    player.encounterKind = 40;
    player.fixedEncounterSquare = 5;
    player.reservedFlag1 = true;
    player.musicSetB = true;
}
