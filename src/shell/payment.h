// Paying for what a place sells.
#pragma once

#include <cstdint>

// Pays when the purse holds the price; false, and nothing taken, when not.
// Room for what is bought is the object buffer's hasRoomForObjects.
bool payIfAffordable(std::int32_t gold, std::int32_t silver, std::int32_t copper);
