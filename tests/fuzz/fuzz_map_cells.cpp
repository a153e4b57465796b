// Feeds any bytes to the cell-file reader: the first two bytes give the map
// size (negative and oversized ones included), the rest is the file. Then
// reads every cell of that size back through the cell view.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "world/current_map.h"
#include "world/map_data.h"
#include "world/player_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    player.mapWidth = static_cast<std::int8_t>(data[0]);
    player.mapHeight = static_cast<std::int8_t>(data[1]);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    readCells(in, std::int64_t{player.mapWidth} * player.mapHeight);
    // Every position before the table gets the cell number -1 and every one
    // past it the table's size: those two are read once with each facing (a
    // size of 127 x 127 has some 12,000 positions past the table, and reading
    // each of them took most of the time).
    unsigned facingsBefore = 0;
    unsigned facingsPast = 0;
    for (std::int32_t y = -1; y <= player.mapHeight; ++y) {
        for (std::int32_t x = -1; x <= player.mapWidth; ++x) {
            player.facing = 1 + (x + y) % 5; // 5 is not a facing; -1 and 0 neither
            const std::int32_t cell = cellIndex(x, y);
            unsigned* const readOff = cell == -1                ? &facingsBefore
                                      : cell == mapCellCapacity ? &facingsPast
                                                                : nullptr;
            const unsigned facing = 1u << (player.facing + 1);
            if (readOff != nullptr) {
                if ((*readOff & facing) != 0) {
                    continue;
                }
                *readOff |= facing;
            }
            loadCellView(cell);
            locationDescription(cellAt(cell).placeId);
        }
    }
    return 0;
}
