/*
 * Scans the current map for once-only squares, meaning location codes in the fixed-encounter
 * range, and prints an error for each one with no way off. A neighbour counts as a way off when it
 * opens nothing and no solid wall stands between the two cells. hasPlainWayOff walks the four
 * entries of sides, reading the shared edge from both cells through member pointers.
 */
#include "world/once_only_squares.h"

#include <iostream>

#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/player_record.h"
#include "world/wall_codes.h"

namespace {

// A neighbour's facing, the square's wall on that side and the neighbour's
// wall facing back.
using WallField = std::int32_t MapCell::*;
// The member pointers let one loop read both faces of an edge: for east it reads here.eastWall and
// next.westWall.
struct Side {
    std::int32_t facing;
    WallField here;
    WallField there;
};
constexpr Side sides[] = {
    {.facing = Facing::north, .here = &MapCell::northWall, .there = &MapCell::southWall},
    {.facing = Facing::east, .here = &MapCell::eastWall, .there = &MapCell::westWall},
    {.facing = Facing::south, .here = &MapCell::southWall, .there = &MapCell::northWall},
    {.facing = Facing::west, .here = &MapCell::westWall, .there = &MapCell::eastWall},
};

} // namespace

bool isOnceOnlySquareCode(std::int32_t locationCode) {
    return locationCode >= firstFixedEncounterCode && locationCode <= lastFixedEncounterCode;
}

bool hasPlainWayOff(std::int32_t x, std::int32_t y) {
    const MapCell& here = cellAt(cellIndex(x, y));
    for (const Side& side : sides) {
        std::int32_t dx = 0;
        std::int32_t dy = 0;
        facingDelta(side.facing, dx, dy);
        // Neighbours off the map are skipped, so a square on the edge can only be left inward.
        if (!isInsideMap(x + dx, y + dy)) {
            continue;
        }
        const MapCell& next = cellAt(cellIndex(x + dx, y + dy));
        // Either face being solid blocks the edge, because a wall may be marked on one cell only.
        if (!opensSomething(next) && !isSolidWall(here.*side.here) &&
            !isSolidWall(next.*side.there)) {
            return true;
        }
    }
    return false;
}

void reportSquaresWithoutWayOff(std::int32_t mapNumber, const std::string& cellsPath) {
    if (mapNumber == cityMapNumber) {
        return;
    }
    // The walk goes row by row, so errors come out in order of y, then x.
    for (std::int32_t y = 0; y < player.mapHeight; ++y) {
        for (std::int32_t x = 0; x < player.mapWidth; ++x) {
            if (!isInsideMap(x, y)) {
                continue;
            }
            if (isOnceOnlySquareCode(cellAt(cellIndex(x, y)).locationCode) &&
                !hasPlainWayOff(x, y)) {
                std::cerr << "Error: " << cellsPath << " has a once-only square at (" << x << ", "
                          << y << ") with no open plain cell beside it to run to" << std::endl;
            }
        }
    }
}
