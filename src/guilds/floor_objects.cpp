// The finds on the Dungeon's floors: a marble sword, a katana, a quartz rod
// and a note, each found once per run.
#include "guilds/floor_objects.h"

#include <cstdint>
#include <string>

#include "guilds/quest_site_rules.h"
#include "items/get_and_drop_screens.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "world/maze_frame.h"
#include "world/maze_message_screens.h"
#include "world/player_record.h"

namespace {

// The square where a find was refused for want of room: told once while
// the player stands there, told again on the next step onto it.
struct RefusedSquare {
    bool set = false;
    std::int32_t mapNumber = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};
RefusedSquare refused;

bool standingOnRefusedSquare() {
    return refused.set && refused.mapNumber == player.mapNumber && refused.x == player.x &&
           refused.y == player.y;
}

void drawNote() {
    drawCentredLinesFrom(1, "A note reads:");
    drawText(1, 2, player.name + ",");
    drawText(4, 4, congratulationLine(player.sex));
    drawText(1, 5, "getting this far.");
    drawText(33, 7, "A friend");
    drawCentredLinesFrom(9, "<<< Press SPACE to continue >>>");
}

void tellFind(FloorFind find) {
    switch (find) {
    case FloorFind::marbleSword:
        showMazeMessage("@A sword protrudes from a slab@of black marble.@@@");
        break;
    case FloorFind::katana:
        showMazeMessage("A katana in a ribbed black lacquered@scabbard rests against a wall.@@"
                        "A pattern of snowflakes has been@honed along its single edge.");
        break;
    case FloorFind::quartzRod:
        showMazeMessage("@A blue-violet quartz rod lies@on a purple dias.@@@");
        break;
    case FloorFind::note:
        waitForAnswer(beginMazeFrame, drawNote, {"SPACE"});
        break;
    case FloorFind::none:
        break;
    }
}

std::int32_t layFind(FloorFind find) {
    switch (find) {
    case FloorFind::marbleSword:
        return addWeaponOnFloor(marbleSwordWeapon);
    case FloorFind::katana:
        return addWeaponOnFloor(katanaWeapon);
    case FloorFind::quartzRod:
        return addQuestItemOnFloor(QuestItem::amethystRod);
    case FloorFind::note:
        return addQuestItemOnFloor(QuestItem::mapStone);
    case FloorFind::none:
        break;
    }
    return noObjectRow;
}

} // namespace

void revealSpecialObject() {
    const FloorFind find = floorFindAt(player.locationCode);
    if (find == FloorFind::none) {
        refused.set = false;
        return;
    }
    if (!floorFindWaiting(player, find) || standingOnRefusedSquare()) {
        return;
    }
    tellFind(find);
    if (layFind(find) == noObjectRow) {
        // A full buffer would lose the object: it waits for a later visit.
        showMazeMessage("@Thy pack is too full to take it.@@Come back with room to spare.@");
        refused = {true, player.mapNumber, player.x, player.y};
        return;
    }
    refused.set = false;
    player.floorObjectTaken[floorFindFlag(find)] = true;
    pickUpObjectsHere();
}

void resetFloorFindsForTests() {
    refused = RefusedSquare{};
}
