// The square of map cells the mini-map and the automap show, with each
// cell's seen flag: the walk both drawings share.
#pragma once

#include <cstdint>
#include <vector>

struct GridCell {
    std::int32_t column; // place in the square, from its top-left corner
    std::int32_t row;
    std::int32_t mapX;
    std::int32_t mapY;
    bool seen;
};

// The cells of the current map in the square of `side` cells whose top-left
// cell is (originX, originY), row by row, seen by the player's map flags.
// Places of the square that lie off the map are left out: they stay empty.
std::vector<GridCell> seenCellGrid(std::int32_t originX, std::int32_t originY, std::int32_t side);
