// How much the character carries, in the unit of PlayerRecord.strength.
#pragma once

#include <cstdint>

// Each counted good weighs its count / 16; carried armour and garments their
// table weight, a weapon 5, potions and quest items nothing.
std::int32_t computeCarriedWeight();
