// The inventory pages and what they hand a choice to.
#pragma once

#include <cstdint>

namespace InventoryMode {
enum : std::int32_t { use = 1, drop = 2, offer = 3, deposit = 4, withdrawal = 5 };
}

// What the inventory pages return when nothing was chosen.
constexpr std::int32_t noCommodity = 9999;

// Returns the choice in every mode: a commodity code 1000 to 1011, an object
// row, or noCommodity; in every mode but offer the choice is carried out
// first.
std::int32_t runInventoryPages(std::int32_t mode);
void applyInventoryAction(std::int32_t mode, std::int32_t choice);
void useObject(std::int32_t row);
