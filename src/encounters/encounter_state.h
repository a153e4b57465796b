// The encounter state that the menus, the transactions and the loop share.
#pragma once

#include <string>

// The encounter goes on; the loop also runs while messages wait.
extern bool encounterActive;
// The key read at the end of the previous frame: the menus act on it.
extern std::string encounterKey;

// A flight that found no side open leaves the player on the once-only
// square: it is not met again until the player has stepped off and back on,
// not on every pass while the player stays.
void holdSquareUntilSteppedOff();
// Whether the player stands on the square so held; a player seen anywhere
// else has stepped off, and the square is no longer held.
bool standsOnHeldSquare();
// A new character or a loaded one holds no square.
void forgetHeldSquare();
