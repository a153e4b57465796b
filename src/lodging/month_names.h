// The names of the twelve months, as the lodgings tell the date.
#pragma once

#include <cstdint>

// "Rebirth" for month 1 ... "Lights" for 12; "" for any other value (a month
// read from a save is not trusted).
const char* monthName(std::int32_t month);
