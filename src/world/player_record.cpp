#include "world/player_record.h"

#include <algorithm>
#include <cstdlib>

#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/wall_codes.h"

PlayerRecord player{};

namespace {

struct Cell {
    std::int32_t x;
    std::int32_t y;
};

// How a side between two cells lets the player through, easiest first.
enum class Passage { open, lockedDoor, wall };

Passage passageOf(std::int32_t wallCode) {
    if (isSolidWall(wallCode)) {
        return Passage::wall;
    }
    return isLockedDoor(wallCode) ? Passage::lockedDoor : Passage::open;
}

std::int32_t sideToward(const Cell& from, const Cell& to) {
    const MapCell& cell = cellAt(cellIndex(from.x, from.y));
    if (to.x < from.x) {
        return cell.westWall;
    }
    if (to.x > from.x) {
        return cell.eastWall;
    }
    return to.y < from.y ? cell.northWall : cell.southWall;
}

// Seen from either cell; the place's cell may lie off the map (the edge's
// Wilderness entrance), and then only the neighbour's side counts.
Passage passageBetween(const Cell& place, const Cell& neighbour) {
    const Passage fromNeighbour = passageOf(sideToward(neighbour, place));
    if (!isInsideMap(place.x, place.y)) {
        return fromNeighbour;
    }
    return std::min(fromNeighbour, passageOf(sideToward(place, neighbour)));
}

bool areNeighbours(const Cell& a, const Cell& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

Cell besideIn(const Cell& cell, std::int32_t facing) {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    facingDelta(facing, dx, dy);
    return {cell.x + dx, cell.y + dy};
}

// The neighbours in the order they are tried, by facing (0 stands for an
// unknown one, taken as north): behind, left, right, then ahead.
constexpr std::int32_t neighbourOrder[5][4] = {
    {Facing::south, Facing::west, Facing::east, Facing::north},
    {Facing::east, Facing::south, Facing::north, Facing::west},
    {Facing::south, Facing::west, Facing::east, Facing::north},
    {Facing::west, Facing::north, Facing::south, Facing::east},
    {Facing::north, Facing::east, Facing::west, Facing::south},
};

// The remembered cell when it lies beside the place on this map with no wall
// between (a locked door counts: the player may have opened it). After a jump
// it is the place's own cell or one of another map, so the player goes to
// the most open neighbour instead, the one behind first: never off the map
// and never back onto the place or the once-only square, which would open
// it again.
Cell stepBackCell(const Cell& place, const Cell& remembered, std::int32_t facing) {
    if (currentMapCellCount() == 0) {
        return remembered; // no map to hold it to
    }
    if (isInsideMap(remembered.x, remembered.y) && areNeighbours(place, remembered) &&
        passageBetween(place, remembered) != Passage::wall) {
        return remembered;
    }
    const auto& order =
        neighbourOrder[facing >= Facing::west && facing <= Facing::south ? facing : 0];
    bool found = false;
    Cell best = place;
    Passage bestPassage = Passage::wall;
    for (std::int32_t way : order) {
        const Cell next = besideIn(place, way);
        if (!isInsideMap(next.x, next.y)) {
            continue;
        }
        const Passage passage = passageBetween(place, next);
        if (!found || passage < bestPassage) {
            found = true;
            best = next;
            bestPassage = passage;
        }
    }
    if (!found) {
        // A place far off the map: the map's nearest cell.
        best = {std::clamp(place.x, 0, player.mapWidth - 1),
                std::clamp(place.y, 0, player.mapHeight - 1)};
    }
    return best;
}

} // namespace

void keepWayBackHere() {
    player.previousX = player.x;
    player.previousY = player.y;
}

void stepBackOffThisCell() {
    // Back to the cell come from, whichever way the player faces now: the
    // moves remember both of its coordinates.
    const Cell back =
        stepBackCell({player.x, player.y}, {player.previousX, player.previousY}, player.facing);
    player.x = back.x;
    player.y = back.y;
}

void stepBackFromLocation() {
    stepBackOffThisCell();
    player.cellOffset = 1.6f;
    player.screenMode = ScreenMode::maze;
}
