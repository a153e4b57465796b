// The hit, charm and trick chances all read a difference of two statistics
// in the same seven bands of 64 around 0: -129 or less, -128 to -65, -64 to
// -1, 0 to 63, 64 to 127, 128 to 191 and 192 or more. Each chance is a table
// of one percent value per band, lowest band first.
#pragma once

#include <cstdint>

constexpr int chanceBandCount = 7;

// The band of a difference, 0 (-129 or less) to 6 (192 or more).
int chanceBand(std::int32_t difference);
