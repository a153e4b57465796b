/*
 * Walks the square row by row, left to right, so cells come out in reading order. Places off the
 * map are skipped, so the vector can hold fewer than side*side cells, and a side of 0 or less
 * gives none.
 */
#include "world/seen_cell_grid.h"

#include "world/automap.h"
#include "world/current_map.h"
#include "world/player_record.h"

std::vector<GridCell> seenCellGrid(std::int32_t originX, std::int32_t originY, std::int32_t side) {
    std::vector<GridCell> cells;
    for (std::int32_t row = 0; row < side; ++row) {
        for (std::int32_t column = 0; column < side; ++column) {
            const std::int32_t mapX = originX + column;
            const std::int32_t mapY = originY + row;
            if (isInsideMap(mapX, mapY)) {
                cells.push_back(
                    {column, row, mapX, mapY, isCellSeen(player.mapNumber, mapX, mapY)});
            }
        }
    }
    return cells;
}
