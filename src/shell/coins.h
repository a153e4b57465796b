// The purse test and payment every seller uses, and the test every payer
// into the purse uses.
#pragma once

#include <cstdint>

bool canAfford(std::int32_t gold, std::int32_t silver, std::int32_t copper);
void payCoins(std::int32_t gold, std::int32_t silver, std::int32_t copper);
// True when each coin count can take its share without reaching past the
// int limit, so nothing paid in is lost.
bool purseCanTake(std::int64_t gold, std::int64_t silver, std::int64_t copper);
