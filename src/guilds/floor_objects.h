// The objects found on the Dungeon's floors.
#pragma once

// On the four squares that hide an object: tells the find, lays the object
// on the square and opens the get dialog, once per run. With no room in
// the object buffer the object stays hidden for a later step onto the square.
void revealSpecialObject();
// Forgets a find refused for want of room on the square the player stands on.
void resetFloorFindsForTests();
