/*
 * Decides whether a place is open at an hour, wrapping spans through midnight.
 */
#include "shell/opening_hours.h"

bool isOpenAt(std::int32_t openingHour, std::int32_t closingHour, std::int32_t hour) {
    if (openingHour <= closingHour) {
        return openingHour <= hour && hour < closingHour;
    }
    return hour >= openingHour || hour < closingHour;
}
