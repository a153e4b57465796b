#include "items/item_screens.h"

void equipWeapon(std::int32_t) {}
void wearClothing(std::int32_t) {}
void chooseClothingSlot(std::int32_t) {}
void lightTorch() {}
void readTimepiece() {}
