// The purse test and payment every seller uses.
#pragma once

#include <cstdint>

bool canAfford(std::int32_t gold, std::int32_t silver, std::int32_t copper);
void payCoins(std::int32_t gold, std::int32_t silver, std::int32_t copper);
