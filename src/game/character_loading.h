// Loading a saved character from its slot: no screen of its own, so the rule
// tests reach it without a window.
#pragma once

#include <cstdint>

// Loads the slot's character over a reset record: false, with nothing
// changed and one line on standard error, when the file is missing or
// damaged.
bool loadCharacter(std::int32_t slot);
