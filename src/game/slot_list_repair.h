// The slot list at start, mended from the save files: a save killed between
// writing its file and the list leaves the list naming the character before.
#pragma once

// Reads the slot list (loadSaveSlotNames), then names each slot whose save
// file is whole (as a load judges it) by the file's first line, kept as the
// list keeps a name. A list that differed is written again, unless it was
// unusable; a missing or damaged save file leaves its slot's name.
void loadAndRepairSaveSlotNames();
