// The cells the player has seen, one flag per cell of each map.
#pragma once

#include <cstdint>

constexpr int automapPlaneSize = 4096;
constexpr int automapPlanes = 5;

// The flag of cell (x, y) of map n is byte n * 4096 + x + y * mapWidth.
extern std::uint8_t automapSeen[automapPlanes * automapPlaneSize];

void clearAutomap();
// Marks a cell of the currently loaded map as seen (places mark their
// buildings on entry). A map number or cell that has no flag is ignored.
void markCellSeen(std::int32_t mapNumber, std::int32_t x, std::int32_t y);
// The flag of a cell of the current map's width; false where no flag exists.
bool isCellSeen(std::int32_t mapNumber, std::int32_t x, std::int32_t y);
