// The slot names mended from the save files: at start, for a save killed
// between writing its file and the list, which leaves the list naming the
// character before; as the save or load menu opens (the names alone) and at
// every save, for another copy of the game saving beside this one.
#pragma once

#include <cstdint>

// Names each slot but the one given (-1 for none) by what its save file
// holds now: a whole file (as a load judges it) by its first line, kept as
// the list keeps a name; a missing or damaged one leaves its slot's name.
// Another copy of the game may have saved into a slot since this one read
// the list. True when a name changed.
bool nameSlotsFromTheirSaves(std::int32_t except);
// After a save into the slot given: under the saves folder's lock, names the
// other slots from their saves and writes the list, so that a copy saving
// beside this one never has its slot written out of the list. False, with
// one error line, when the lock could not be had (the names are still read)
// or the list not written.
bool nameSlotsAndWriteTheList(std::int32_t savedSlot);
// Sweeps the temporaries that killed saves left (removeStaleSaveTemporaries),
// then under the saves folder's lock reads the slot list (loadSaveSlotNames)
// and names each slot from its save file. A list that differed is written
// again, unless it was unusable or the lock could not be had.
void loadAndRepairSaveSlotNames();
