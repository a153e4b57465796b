// The ten save slots: their names, the save menu and saving; loading one
// (character_loading.h) and the list's reading at start (slot_list_repair.h)
// come with them.
#pragma once

#include <cstdint>
#include <string>

#include "game/character_loading.h"
#include "game/slot_list_repair.h"
#include "world/save_slot_list.h"

// The slot menu under its title (the save menu's and the load menu's): each
// slot named by what the saves folder holds as it opens, then a digit picks
// that slot and "ESC" gives -1; no other key acts.
std::int32_t chooseSlot(const char* title);
// The slot labels and names on the upper text area, inside the caller's frame.
void drawSaveSlotList();
// The save menu, then the save into the chosen slot ("ESC" saves nothing).
// A save file or slot list that cannot be written is told on screen until
// SPACE. Leaves the screen mode at the maze.
void saveCharacter();
