// The encounters' row of the subsystem hooks.
#pragma once

// The fixed encounters of the Dungeon wait again.
void resetEncountersForNewCharacter();
// The monster file and table and the weapon table, read at every start.
void startEncounters();
// The monster file image and the encounter animation as at start-up.
void resetEncountersForTests();
