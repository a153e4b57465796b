// The item screens the maze opens, and the note of what lies here.
#pragma once

#include <cstdint>

namespace InventoryMode {
enum : std::int32_t { use = 1, drop = 2, offer = 3, deposit = 4, withdrawal = 5 };
}

// What the inventory pages return when nothing was chosen.
constexpr std::int32_t noCommodity = 9999;

std::int32_t runInventoryPages(std::int32_t mode);
void runCastMenu();
void showObjectBufferList();
void pickUpObjectsHere();
// Sets the message line when objects lie on the player's square.
void noteObjectsHere();
