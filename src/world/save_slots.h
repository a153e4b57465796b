// The ten save slots and their names.
#pragma once

#include <cstdint>
#include <string>

extern std::string saveSlotNames[10];

void loadSaveSlotNames();
void drawSaveSlotList();
bool loadCharacter(std::int32_t slot);
