// Reading the current map: cell numbers, the cell view seen with the
// player's facing, and the texture set of the player's zone.
#include "world/current_map.h"

#include <algorithm>

#include "world/game_types.h"
#include "world/map_data.h"
#include "world/player_record.h"

namespace {
// Value-initialised, so every field is zero and its location code equals plainCellCode, so a
// lookup off the map opens nothing.
const MapCell outsideCell{};
const std::string noText;
} // namespace

// Row-major x + y * mapWidth, clamped to -1..4096 so any off-map result fails cellAt's range test;
// for example x 5, y 2 on a width of 32 gives 69, and x -1, y 0 gives -1.
std::int32_t cellIndex(std::int32_t x, std::int32_t y) {
    // Wide arithmetic, so that a position far off the map gives a number
    // that is simply outside it rather than an overflow.
    const std::int64_t index = std::int64_t{x} + std::int64_t{y} * player.mapWidth;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(index, -1, mapCellCapacity));
}

// Zero for a non-positive width or height, so cellAt then answers outsideCell for every number.
std::int32_t currentMapCellCount() {
    if (player.mapWidth <= 0 || player.mapHeight <= 0) {
        return 0;
    }
    // Capped at the table: 64 x 64 gives 4096, while 100 x 100 gives 10000 and so 4096.
    const std::int64_t cells = std::int64_t{player.mapWidth} * player.mapHeight;
    return static_cast<std::int32_t>(std::min<std::int64_t>(cells, mapCellCapacity));
}

// The last test matters when width times height passes 4096: at width 100, (0, 50) gives 5000,
// clamped to 4096, which is not below the count, so that position counts as outside.
bool isInsideMap(std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && x < player.mapWidth && y < player.mapHeight &&
           cellIndex(x, y) < currentMapCellCount();
}

const MapCell& cellAt(std::int32_t cell) {
    if (cell < 0 || cell >= currentMapCellCount()) {
        return outsideCell;
    }
    return mapCells[cell];
}

// Turns the cell's compass walls into front, back, left and right for the player's facing; facing
// west, for example, the south wall is on the left. No back wall height is written, and floor,
// ceiling and location code are copied whatever the facing.
void loadCellView(std::int32_t cellNumber) {
    const MapCell& cell = cellAt(cellNumber);
    PlayerRecord& p = player;
    switch (p.facing) {
    case Facing::west:
        p.frontWall = cell.westWall;
        p.backWall = cell.eastWall;
        p.leftWall = cell.southWall;
        p.rightWall = cell.northWall;
        p.frontWallHeight = cell.westWallHeight;
        p.leftWallHeight = cell.southWallHeight;
        p.rightWallHeight = cell.northWallHeight;
        break;
    case Facing::north:
        p.frontWall = cell.northWall;
        p.backWall = cell.southWall;
        p.leftWall = cell.westWall;
        p.rightWall = cell.eastWall;
        p.frontWallHeight = cell.northWallHeight;
        p.leftWallHeight = cell.westWallHeight;
        p.rightWallHeight = cell.eastWallHeight;
        break;
    case Facing::east:
        p.frontWall = cell.eastWall;
        p.backWall = cell.westWall;
        p.leftWall = cell.northWall;
        p.rightWall = cell.southWall;
        p.frontWallHeight = cell.eastWallHeight;
        p.leftWallHeight = cell.northWallHeight;
        p.rightWallHeight = cell.southWallHeight;
        break;
    case Facing::south:
        p.frontWall = cell.southWall;
        p.backWall = cell.northWall;
        p.leftWall = cell.eastWall;
        p.rightWall = cell.westWall;
        p.frontWallHeight = cell.southWallHeight;
        p.leftWallHeight = cell.eastWallHeight;
        p.rightWallHeight = cell.westWallHeight;
        break;
    default:
        break; // an unknown facing keeps the walls of the last cell read
    }
    p.cellFloor = cell.floor;
    p.cellCeiling = cell.ceiling;
    p.viewLocationCode = cell.locationCode;
}

void updateZone() {
    const std::int32_t x = player.x;
    const std::int32_t y = player.y;
    std::int32_t zone = noZone;
    for (int i = 0; i < zoneRectCount; ++i) {
        const ZoneRecord& rect = zoneRects[i];
        // A rectangle naming a texture set that does not exist holds no cell.
        if (rect.textureSet < 0 || rect.textureSet >= textureSetCount) {
            continue;
        }
        // Top and left are inside, bottom and right outside; each match overwrites the last, so
        // the last matching rectangle in the table wins.
        if (rect.top <= y && y < rect.bottom && rect.left <= x && x < rect.right) {
            zone = i;
        }
    }
    player.zone = zone;
    if (zone != noZone) {
        player.textureSet = zoneRects[zone].textureSet;
        return;
    }
    std::int32_t textureSet = 0;
    const bool west = x >= 0 && x <= 31;
    const bool east = x >= 32 && x <= 63;
    const bool north = y >= 0 && y <= 31;
    const bool south = y >= 32 && y <= 63;
    if ((west && (north || south)) || (east && south)) {
        textureSet = 14;
    }
    // The map number overrides the quadrant choice for maps 0, 2, 3, 4 and 5, so the 14 survives
    // only on other map numbers.
    switch (player.mapNumber) {
    case 0:
        textureSet = 17;
        break;
    case 2:
        textureSet = 20;
        break;
    case 3:
        textureSet = 25;
        break;
    case 4:
        textureSet = 27;
        break;
    case 5:
        textureSet = 19;
        break;
    default:
        break;
    }
    player.textureSet = textureSet;
}

const std::string& locationDescription(std::int32_t placeId) {
    if (placeId < 0 || placeId >= mapTextRowCount) {
        return noText;
    }
    return locationDescriptions[placeId];
}

const std::string& locationMessage(std::int32_t row) {
    if (row < 0 || row >= mapTextRowCount) {
        return noText;
    }
    return locationMessages[row];
}
