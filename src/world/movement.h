// Walking the grid in sub-steps of a tenth of a cell, quarter turns, walls
// and doors (the locked door's menu is in door_screens.h).
#pragma once

#include <cstdint>

// Single sub-steps along one axis; each acts only when the facing lies on
// its axis, forward or backward by the facing.
void stepWest();
void stepEast();
void stepNorth();
void stepSouth();
// The sub-step of a forward or a backward key for the current facing.
void forwardSubStep();
void backwardSubStep();

void turnLeft();
void turnRight();
// One key's worth of movement with every wall and door rule.
void moveForward();
void moveBackward();

// The blocking waits of a move (the encumbrance slow-down, the four-second
// door messages). Tests put a recorder in place of the real sleep; null
// restores it.
void pauseGame(std::int32_t milliseconds);
void setPauseHookForTests(void (*hook)(std::int32_t milliseconds));
