// The small screens of getting and dropping that other places share, the
// pick-up dialog and the object buffer's list.
#pragma once

#include <cstdint>
#include <string>

void showCannotCarryMore();
// "Drop how many?" and the like; the digits typed, 0 to 999999.
std::int32_t askItemAmount(std::int32_t mode);
// The text ("@" breaks rows) until any key.
void showMessageBox(const std::string& text);
// The backdrop of an item dialog: the encounter frame during an encounter,
// else the maze frame.
void beginItemDialogFrame();
// Asks how many and drops that many of the good (code 1000 to 1011).
void dropCounterPile(std::int32_t mode, std::int32_t code);

void showObjectBufferList();
void pickUpObjectsHere();
