// The world's row of the subsystem hooks.
#pragma once

// A new character starts with an empty automap.
void resetWorldForNewCharacter();
// The automap, the map list, the loaded map and its folder, and the slot
// list and its lock, as at start-up.
void resetWorldForTests();
