// The record of a new character, before it is placed or rolled.
#pragma once

// Gives the record its new-character values, then lets every subsystem reset
// its own part (the starting robe in object row 0, the spells, the places'
// standings). A new character inherits nothing of the one before: the guild
// locker, the Dungeon floor finds and the automap start empty.
void resetPlayer();
// The same before a saved game is loaded over the record, except for what a
// run keeps though the file does not: the crypt's ghost, once he has told
// his story, does not tell it again after a load.
void resetPlayerForLoad();
