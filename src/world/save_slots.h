// The ten save slots: their names, the save menu, saving and loading.
#pragma once

#include <cstdint>
#include <string>

constexpr int saveSlotCount = 10;

// The name of the character last saved in each slot.
extern std::string saveSlotNames[saveSlotCount];

// "data/saves/save" + the slot digit + ".txt".
std::string saveFilePath(std::int32_t slot);
extern const char* const saveSlotListPath;

// Reads the slot list; a missing file or missing lines leave names empty.
void loadSaveSlotNames();
// Writes the ten names, replacing the list only once all of it is written.
void writeSaveSlotNames();
// The slot labels and names on the upper text area, inside the caller's frame.
void drawSaveSlotList();
// The save menu, then the save into the chosen slot ("ESC" saves nothing).
// Leaves the screen mode at the maze.
void saveCharacter();
// Loads the slot's character over a reset record: false, with nothing
// changed, when the file is missing or damaged.
bool loadCharacter(std::int32_t slot);
