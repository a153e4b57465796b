// Opening hours of the shops, smiths and taverns.
#pragma once

#include <cstdint>

// Open from the opening hour up to, not including, the closing hour. A
// closing hour below the opening hour runs the span through midnight.
bool isOpenAt(std::int32_t openingHour, std::int32_t closingHour, std::int32_t hour);
