// Walking: sub-steps along the facing, turns, walls, doors and the map edge.
//
// The offset is single precision and steps by 0.1f; the moves compare it
// with double constants and the sub-steps with float ones. That mix decides
// how many keys a cell or a door takes, so keep it as it is.
#include "world/movement.h"
#include "world/door_screens.h"

#include "shell/audio.h"
#include "shell/window.h"
#include "world/clock.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/scenario_entrance.h"
#include "world/wall_codes.h"

namespace {

void (*pauseHook)(std::int32_t) = nullptr;

constexpr std::int32_t wildernessEntrance = 300;

// Both coordinates are remembered on every cell change, so that leaving a
// place returns to the very cell it was entered from even after a turn.
void enterNeighbour(std::int32_t dx, std::int32_t dy) {
    player.previousX = player.x;
    player.previousY = player.y;
    player.x += dx;
    player.y += dy;
}

void forwardStepAlong(std::int32_t dx, std::int32_t dy) {
    if (player.cellOffset > 1.9f) {
        enterNeighbour(dx, dy);
        player.cellOffset = 0.0f;
    } else {
        player.cellOffset += 0.1f;
    }
}

void backwardStepAlong(std::int32_t dx, std::int32_t dy) {
    if (player.cellOffset < 0.1f) {
        enterNeighbour(dx, dy);
        player.cellOffset = 1.9f;
    } else {
        player.cellOffset -= 0.1f;
    }
}

// One step along the axis of the facing: forward when the facing points
// that way, backward when it points the other way.
void stepToward(std::int32_t towards, std::int32_t dx, std::int32_t dy) {
    if (player.facing == towards) {
        forwardStepAlong(dx, dy);
        return;
    }
    const std::int32_t away = towards == Facing::west    ? Facing::east
                              : towards == Facing::east  ? Facing::west
                              : towards == Facing::north ? Facing::south
                                                         : Facing::north;
    if (player.facing == away) {
        backwardStepAlong(dx, dy);
    }
}

// Through an unlocked door: one whole cell along the direction of travel.
void passDoorway(std::int32_t direction, float landing, bool secret) {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    facingDelta(player.facing, dx, dy);
    player.cellOffset = landing;
    enterNeighbour(direction * dx, direction * dy);
    playDoorSound(player.scenario == Scenario::city, secret);
}

void slowDownWhenLoaded() {
    const std::string load = describeEncumbrance();
    if (load == "Encumbered") {
        pauseGame(50);
    } else if (load == "Immobilized!") {
        pauseGame(200);
    }
}

// Leaving the map offers the Wilderness, which turns the player back.
void checkMapEdge() {
    if (player.x < 0 || player.y < 0 || player.x >= player.mapWidth ||
        player.y >= player.mapHeight) {
        showScenarioEntrance(wildernessEntrance);
    }
}

void reachLockedDoor() {
    if (isDoorRemembered()) {
        showDoorMessage("@@@The door opens!@@@@<<< Press any key to continue >>>");
        passThroughDoor();
    } else {
        runLockedDoorMenu();
    }
}

} // namespace

void pauseGame(std::int32_t milliseconds) {
    if (pauseHook != nullptr) {
        pauseHook(milliseconds);
        return;
    }
    sleepFor(milliseconds);
}

void setPauseHookForTests(void (*hook)(std::int32_t)) {
    pauseHook = hook;
}

void stepWest() {
    stepToward(Facing::west, -1, 0);
}
void stepEast() {
    stepToward(Facing::east, 1, 0);
}
void stepNorth() {
    stepToward(Facing::north, 0, -1);
}
void stepSouth() {
    stepToward(Facing::south, 0, 1);
}

void forwardSubStep() {
    switch (player.facing) {
    case Facing::west:
        stepWest();
        break;
    case Facing::north:
        stepNorth();
        break;
    case Facing::east:
        stepEast();
        break;
    case Facing::south:
        stepSouth();
        break;
    default:
        break;
    }
}

void backwardSubStep() {
    switch (player.facing) {
    case Facing::west:
        stepEast();
        break;
    case Facing::north:
        stepSouth();
        break;
    case Facing::east:
        stepWest();
        break;
    case Facing::south:
        stepNorth();
        break;
    default:
        break;
    }
}

void turnLeft() {
    switch (player.facing) {
    case Facing::west:
        player.facing = Facing::south;
        break;
    case Facing::south:
        player.facing = Facing::east;
        break;
    case Facing::east:
        player.facing = Facing::north;
        break;
    case Facing::north:
        player.facing = Facing::west;
        break;
    default:
        break;
    }
    player.cellOffset = 1.0f;
}

void turnRight() {
    switch (player.facing) {
    case Facing::west:
        player.facing = Facing::north;
        break;
    case Facing::north:
        player.facing = Facing::east;
        break;
    case Facing::east:
        player.facing = Facing::south;
        break;
    case Facing::south:
        player.facing = Facing::west;
        break;
    default:
        break;
    }
    player.cellOffset = 1.0f;
}

void moveForward() {
    player.lastMoveForward = true;
    slowDownWhenLoaded();
    if (!(isSolidWall(player.frontWall) && player.cellOffset >= 1.7)) {
        forwardSubStep();
        if (isLockedDoor(player.frontWall) && player.cellOffset > 1.7) {
            player.cellOffset -= 0.1f;
            reachLockedDoor();
        }
        if (isSecretDoor(player.frontWall) && player.cellOffset > 1.8) {
            passDoorway(1, 0.3f, true);
        }
        if (isPlainDoor(player.frontWall) && player.cellOffset > 1.8) {
            passDoorway(1, 0.3f, false);
        }
    }
    checkMapEdge();
}

void moveBackward() {
    player.lastMoveForward = false;
    slowDownWhenLoaded();
    if (!(isSolidWall(player.backWall) && player.cellOffset <= 0.2)) {
        backwardSubStep();
        if (isLockedDoor(player.backWall) && player.cellOffset < 0.3) {
            player.cellOffset += 0.1f;
            reachLockedDoor();
        }
        if (isSecretDoor(player.backWall) && player.cellOffset < 0.3) {
            passDoorway(-1, 1.7f, true);
        }
        if (isPlainDoor(player.backWall) && player.cellOffset < 0.3) {
            passDoorway(-1, 1.7f, false);
        }
    }
    checkMapEdge();
}
