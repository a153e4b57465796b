// The current map as the maze, the movement and the status header see it:
// its cells by position, the cell view, the zone, and the rows of its texts.
#pragma once

#include <cstdint>
#include <string>

#include "world/map_data.h"

std::int32_t cellIndex(std::int32_t x, std::int32_t y);
// Cells of the current map that exist: mapWidth x mapHeight, at most 4096.
std::int32_t currentMapCellCount();
bool isInsideMap(std::int32_t x, std::int32_t y);
// The cell with that number, or an open cell with nothing in it for a
// number outside the current map, so no lookup reads past mapCells.
const MapCell& cellAt(std::int32_t cell);
void loadCellView(std::int32_t cell);
void updateZone();
// The row of a place description or square message, "" outside the table.
const std::string& locationDescription(std::int32_t placeId);
const std::string& locationMessage(std::int32_t row);
