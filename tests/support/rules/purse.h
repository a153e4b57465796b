// The player's coins for tests: set in one line, counted in copper.
#pragma once

#include <cstdint>

void setPurse(std::int32_t gold, std::int32_t silver, std::int32_t copper);
// Gold at 100 and silver at 10 coppers, wide enough for full purses.
std::int64_t purseInCopper();
