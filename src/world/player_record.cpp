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

// A wall on either cell's side stands between them.
Passage passageBetween(const Cell& place, const Cell& neighbour) {
    return std::max(passageOf(sideToward(neighbour, place)),
                    passageOf(sideToward(place, neighbour)));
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

// How good a neighbour is to step back onto, best first: one that opens
// nothing before one that opens something (a place, the stairs, another
// once-only square would open at once), then the easier passage.
struct Choice {
    bool opensSomething;
    Passage passage;
    bool operator<(const Choice& other) const {
        return opensSomething != other.opensSomething ? !opensSomething : passage < other.passage;
    }
};

bool isOpenNeighbour(const Cell& place, const Cell& next) {
    return isInsideMap(next.x, next.y) && areNeighbours(place, next) &&
           passageBetween(place, next) != Passage::wall;
}

// Out of a place the cell come from is taken whatever it opens. In flight
// off a once-only square it must open nothing where a neighbour does not:
// a stairway or a pad there could lead straight back onto the square.
enum class WayBack { cameFrom, plainFirst };

// Out of a place, the remembered cell whenever it is an open neighbour.
// Otherwise (after a jump or a load, a wall since, or in flight) the best
// open neighbour by Choice, the remembered cell first, then the others
// behind first; none across a wall, off the map or the place itself. With
// no side open the player stays (the caller's flight ends there). A place
// off the map (the edge's Wilderness entrance) leads back onto the map's
// nearest cell.
Cell stepBackCell(const Cell& place, const Cell& remembered, std::int32_t facing, WayBack way) {
    if (currentMapCellCount() == 0) {
        return remembered; // no map to hold it to
    }
    if (!isInsideMap(place.x, place.y)) {
        return {std::clamp(place.x, 0, player.mapWidth - 1),
                std::clamp(place.y, 0, player.mapHeight - 1)};
    }
    if (way == WayBack::cameFrom && isOpenNeighbour(place, remembered)) {
        return remembered;
    }
    const auto& order =
        neighbourOrder[facing >= Facing::west && facing <= Facing::south ? facing : 0];
    Cell tried[5] = {remembered};
    for (int n = 0; n < 4; ++n) {
        tried[n + 1] = besideIn(place, order[n]);
    }
    bool found = false;
    Cell best = place;
    Choice bestChoice{};
    for (const Cell& next : tried) {
        if (!isOpenNeighbour(place, next)) {
            continue;
        }
        Passage passage = passageBetween(place, next);
        // The player came through the remembered cell's door: it is open.
        if (next.x == remembered.x && next.y == remembered.y) {
            passage = Passage::open;
        }
        const Choice choice{opensSomething(cellAt(cellIndex(next.x, next.y))), passage};
        if (!found || choice < bestChoice) {
            found = true;
            best = next;
            bestChoice = choice;
        }
    }
    return best;
}

// Back to the cell come from, whichever way the player faces now: the moves
// remember both of its coordinates.
void stepBack(WayBack way) {
    const Cell back = stepBackCell({player.x, player.y}, {player.previousX, player.previousY},
                                   player.facing, way);
    player.x = back.x;
    player.y = back.y;
}

} // namespace

void keepWayBackHere() {
    player.previousX = player.x;
    player.previousY = player.y;
}

void stepBackOffThisCell() {
    stepBack(WayBack::plainFirst);
}

void stepBackFromLocation() {
    stepBack(WayBack::cameFrom);
    player.cellOffset = 1.6f;
    player.screenMode = ScreenMode::maze;
}
