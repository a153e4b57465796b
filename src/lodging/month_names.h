// The names of the twelve months, as the inn and the hovel show them.
#pragma once

#include <cstdint>

// 1 "Rebirth" to 12 "Lights"; any other month gives "".
const char* monthName(std::int32_t month);
