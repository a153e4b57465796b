// Equipment, torches and the timepiece, as the inventory pages use them.
#pragma once

#include <cstdint>

void equipWeapon(std::int32_t row);
void wearClothing(std::int32_t row);
void chooseClothingSlot(std::int32_t row);
void lightTorch();
void readTimepiece();
