#include "items/item_screens.h"

void runPotionMenu(std::int32_t) {}
void quaffPotion(std::int32_t) {}
