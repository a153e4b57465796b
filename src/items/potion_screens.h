// A potion's menu, and quaffing it.
#pragma once

#include <cstdint>

void runPotionMenu(std::int32_t row);
void quaffPotion(std::int32_t row);
