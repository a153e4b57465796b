// The cells the player has seen, one flag per cell of each map.
#pragma once

#include <cstdint>

constexpr int automapPlaneSize = 4096;
constexpr int automapPlanes = 5;

// The flag of cell (x, y) of map n is byte n * 4096 + x + y * mapWidth.
extern std::uint8_t automapSeen[automapPlanes * automapPlaneSize];

void clearAutomap();
