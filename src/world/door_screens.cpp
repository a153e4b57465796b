// Doors: the memory of opened doors, the door messages and the menu of a
// locked, bolted or enchanted door.
#include "world/door_screens.h"

#include <string>

#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/item_screen_services.h"
#include "world/maze_frame.h"
#include "world/movement.h"
#include "world/player_record.h"

namespace {

constexpr int doorMemorySize = 20;

namespace DoorKind {
enum : std::int32_t { needsKey = 8, bolted = 9, enchanted = 10 };
}

const char* const doorOpens = "@@@The door opens!@@@@<<< Press any key to continue >>>";
const char* const doorRemainsShut = "@@@The door remains shut.";

std::int32_t oppositeFacing(std::int32_t facing) {
    switch (facing) {
    case Facing::west:
        return Facing::east;
    case Facing::east:
        return Facing::west;
    case Facing::north:
        return Facing::south;
    case Facing::south:
        return Facing::north;
    default:
        return facing;
    }
}

std::int32_t travelSide() {
    return player.lastMoveForward ? player.facing : oppositeFacing(player.facing);
}

// The door's screens stand on the maze with the text panel behind them.
void beginDoorFrame() {
    beginMazeFrame();
    drawFullViewTextPanel();
}

void openDoor() {
    showDoorMessage(doorOpens);
    rememberOpenedDoor();
    passThroughDoor();
}

void examineDoor(std::int32_t kind) {
    const std::int32_t roll = rollDice(4, 6);
    showTimedDoorMessage("@@@Examining...");
    std::string finding = "@You can't discern what bars the door.";
    if (roll < player.wisdom) {
        if (kind == DoorKind::needsKey) {
            finding = "@The door appears to need a key.";
        } else if (kind == DoorKind::bolted) {
            finding = "@The door appears to be bolted.";
        } else if (kind == DoorKind::enchanted) {
            finding = "@The door appears to be enchanted.";
        }
    }
    showDoorMessage(finding);
}

// Returns true when the menu ends: the door opened or the player fell.
bool forceDoor(std::int32_t kind) {
    showDoorMessage("@@@Wham!");
    player.hitPoints -= rollDice(1, 4);
    const bool forced = rollDice(7, 6) <= player.strength && kind == DoorKind::bolted;
    // Below zero the player stays at the door; the game loop's death test
    // ends the game.
    if (player.hitPoints < 0) {
        return true;
    }
    if (forced) {
        openDoor();
        return true;
    }
    showDoorMessage(doorRemainsShut);
    return false;
}

bool useKey(std::int32_t kind) {
    if (player.keys <= 0) {
        showDoorMessage("@@@You have none.");
        return false;
    }
    // The key is spent whatever bars the door.
    --player.keys;
    if (kind == DoorKind::needsKey) {
        openDoor();
        return true;
    }
    showDoorMessage(doorRemainsShut);
    return false;
}

bool breakEnchantment(std::int32_t kind) {
    showTimedDoorMessage("@@@Concentrating...");
    if (rollDice(7, 6) <= player.intelligence && kind == DoorKind::enchanted) {
        openDoor();
        return true;
    }
    showDoorMessage(doorRemainsShut);
    return false;
}

// What bars the door the menu stands before.
std::int32_t doorKind = 0;

// The menu's actions: true keeps the menu up.
bool examineAction() {
    examineDoor(doorKind);
    return true;
}
bool forceAction() {
    return !forceDoor(doorKind);
}
bool keyAction() {
    return !useKey(doorKind);
}
bool enchantmentAction() {
    return !breakEnchantment(doorKind);
}
bool useItemsAction() {
    itemScreenServices.useItems();
    return true;
}

const PlaceMenu lockedDoorMenu = {
    beginDoorFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "The door won't open. You may:"},
     {.key = "1", .column = 9, .row = 3, .text = "(1) Examine the door", .action = examineAction},
     {.key = "2", .column = 9, .row = 4, .text = "(2) Force the door", .action = forceAction},
     {.key = "3", .column = 9, .row = 5, .text = "(3) Use a key", .action = keyAction},
     {.key = "4",
      .column = 9,
      .row = 6,
      .text = "(4) Break an enchantment",
      .action = enchantmentAction},
     {.key = "0", .column = 9, .row = 8, .text = "(0) Leave it"},
     {.key = "U", .action = useItemsAction}},
    nullptr};

} // namespace

bool isDoorRemembered() {
    const std::int32_t side = travelSide();
    for (const OpenedDoorRecord& door : player.openedDoors) {
        if (door.x == player.x && door.y == player.y && door.mapNumber == player.mapNumber &&
            door.side == side) {
            return true;
        }
    }
    return false;
}

void rememberOpenedDoor() {
    player.cellOffset = player.lastMoveForward ? 2.0f : 0.0f;
    // The count is not saved; whatever it holds, the slot written is real.
    if (player.openedDoorCount < 0 || player.openedDoorCount >= doorMemorySize) {
        player.openedDoorCount = 0;
    }
    player.openedDoors[player.openedDoorCount] = {player.x, player.y, player.mapNumber,
                                                  travelSide()};
    player.openedDoorCount = (player.openedDoorCount + 1) % doorMemorySize;
}

void passThroughDoor() {
    if (player.lastMoveForward) {
        player.cellOffset = 2.0f;
        forwardSubStep();
    } else {
        player.cellOffset = 0.0f;
        backwardSubStep();
    }
}

void showDoorMessage(const std::string& text) {
    // Only SPACE goes on, even after texts that ask for any key.
    showUntilSpace(beginDoorFrame, 1, text);
}

void showTimedDoorMessage(const std::string& text) {
    beginDoorFrame();
    drawCentredLinesFrom(1, text);
    presentFrame();
    pauseGame(4000);
}

void runLockedDoorMenu() {
    doorKind = player.lastMoveForward ? player.frontWall : player.backWall;
    runMenu(lockedDoorMenu);
}
