// The game's one random source (the standard library's rand) and dice.
#pragma once

#include <cstdint>

std::int32_t randomBetween(std::int32_t lo, std::int32_t hi);
std::int32_t rollDice(std::int32_t count, std::int32_t sides);
