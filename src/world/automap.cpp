#include "world/automap.h"

#include <cstring>

#include "world/current_map.h"
#include "world/player_record.h"

std::uint8_t automapSeen[automapPlanes * automapPlaneSize];

namespace {

// The byte of a cell, or -1 when the map number or the cell has none: the
// flags are laid out by the current map's width, so only its cells count.
std::int32_t seenFlagIndex(std::int32_t mapNumber, std::int32_t x, std::int32_t y) {
    if (mapNumber < 0 || mapNumber >= automapPlanes || !isInsideMap(x, y)) {
        return -1;
    }
    const std::int32_t cell = cellIndex(x, y);
    if (cell < 0 || cell >= automapPlaneSize) {
        return -1;
    }
    return mapNumber * automapPlaneSize + cell;
}

} // namespace

void clearAutomap() {
    std::memset(automapSeen, 0, sizeof automapSeen);
}

void markCellSeen(std::int32_t mapNumber, std::int32_t x, std::int32_t y) {
    const std::int32_t index = seenFlagIndex(mapNumber, x, y);
    if (index >= 0) {
        automapSeen[index] = 1;
    }
}

bool isCellSeen(std::int32_t mapNumber, std::int32_t x, std::int32_t y) {
    const std::int32_t index = seenFlagIndex(mapNumber, x, y);
    return index >= 0 && automapSeen[index] != 0;
}
