/*
 * Turns the global player record and display mode into what the maze view draws: the wall, floor
 * and ceiling texture numbers, the background picture, the fog setting and the map cell behind
 * each view cell. player.textureSet picks a row of zoneTable and of zoneBackgroundPictures; a
 * number outside the tables falls back to an all-zero set or to no background. Floor and ceiling
 * numbers of 0, below 0 or past the wall texture list come out as noPicture, while wall codes map
 * through the set's wall, door and see-through entries. Every function here only reads shared
 * state, so each result follows whatever the record holds at the time of the call.
 */
#include "world/maze_view_rules.h"

#include "shell/settings.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/player_record.h"

// clang-format off
const TextureSetRecord zoneTable[zoneTableSize] = {
    {.wall = 9,  .door = 10, .seeThrough = 11, .floor = 3,  .ceiling = 61},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 8,  .ceiling = 60},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 12, .door = 13, .seeThrough = 14, .floor = 18, .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 16, .door = 17, .seeThrough = 2,  .floor = 18, .ceiling = 0},
    {.wall = 12, .door = 13, .seeThrough = 2,  .floor = 15, .ceiling = 64},
    {.wall = 12, .door = 13, .seeThrough = 2,  .floor = 19, .ceiling = 63},
    {.wall = 4,  .door = 5,  .seeThrough = 6,  .floor = 7,  .ceiling = 0},
    {.wall = 20, .door = 20, .seeThrough = 20, .floor = 7,  .ceiling = 0},
    {.wall = 21, .door = 22, .seeThrough = 23, .floor = 24, .ceiling = 0},
    {.wall = 25, .door = 26, .seeThrough = 26, .floor = 7,  .ceiling = 0},
    {.wall = 25, .door = 26, .seeThrough = 26, .floor = 34, .ceiling = 40},
    {.wall = 35, .door = 35, .seeThrough = 35, .floor = 3,  .ceiling = 0},
    {.wall = 21, .door = 22, .seeThrough = 23, .floor = 42, .ceiling = 36},
    {.wall = 43, .door = 44, .seeThrough = 0,  .floor = 45, .ceiling = 62},
    {.wall = 46, .door = 47, .seeThrough = 0,  .floor = 45, .ceiling = 62},
    {.wall = 48, .door = 48, .seeThrough = 49, .floor = 50, .ceiling = 0},
    {.wall = 51, .door = 51, .seeThrough = 51, .floor = 52, .ceiling = 0},
    {.wall = 55, .door = 56, .seeThrough = 57, .floor = 42, .ceiling = 0},
    {.wall = 58, .door = 59, .seeThrough = 58, .floor = 8,  .ceiling = 0},
    {.wall = 65, .door = 66, .seeThrough = 67, .floor = 61, .ceiling = 52},
};
// clang-format on

const std::int32_t zoneBackgroundPictures[zoneTableSize] = {
    15,        10, 8,         noPicture, 48, 46,        noPicture, noPicture, noPicture, noPicture,
    noPicture, 12, noPicture, noPicture, 15, noPicture, 16,        noPicture, 17,        noPicture,
    noPicture, 44, 44,        45,        8,  15,        12,        16,
};

namespace {

// Returned for a set number outside zoneTable: its zero floor and ceiling read as none, and wall
// codes 1 to 14 fall to texture 0.
const TextureSetRecord emptyTextureSet{0, 0, 0, 0, 0};

// The Arena's stands, behind an Arena whose texture set names no picture.
constexpr std::int32_t arenaStandsBackground = 44;

// The City's open sky: four pictures a daylight phase, facing east, south,
// north and west in turn; the night's first, then the day's, then the six
// dusk steps' one after another.
constexpr std::int32_t nightSkyBackground = 0;
constexpr std::int32_t daySkyBackground = 4;
// Example: dusk phase 4 starts at 18 + 4 × 2 = 26, so its pictures run from 26 to 29.
constexpr std::int32_t firstDuskSkyBackground = 18;
constexpr std::int32_t skyBackgroundsPerPhase = 4;

// The daylight phases (the clock's): day, night, then the twilight steps.
constexpr std::int32_t dayPhase = 0;
constexpr std::int32_t nightPhase = 1;
constexpr std::int32_t firstDuskPhase = 2;
// A phase below 0 or above lastDuskPhase has no sky.
constexpr std::int32_t lastDuskPhase = 7;

// The ceilings of the Dungeon levels outside every zone, whatever a cell
// names.
constexpr std::int32_t stoneCeilingTexture = 61; // level 1
constexpr std::int32_t caveCeilingTexture = 36;  // level 2
constexpr std::int32_t frostStoneTexture = 52;   // level 4

// The first sky picture of a daylight phase, noPicture for no phase.
std::int32_t firstSkyBackground(std::int32_t phase) {
    // Day maps to 4 and night to 0, the reverse of their phase numbers.
    if (phase == dayPhase) {
        return daySkyBackground;
    }
    if (phase == nightPhase) {
        return nightSkyBackground;
    }
    if (phase >= firstDuskPhase && phase <= lastDuskPhase) {
        return firstDuskSkyBackground + skyBackgroundsPerPhase * (phase - firstDuskPhase);
    }
    return noPicture;
}

std::int32_t skyBackground(std::int32_t phase, std::int32_t facing) {
    const std::int32_t first = firstSkyBackground(phase);
    // A phase without a sky, or a facing outside the four, gives noPicture, and the caller keeps
    // its other background.
    if (first == noPicture) {
        return noPicture;
    }
    switch (facing) {
    case Facing::east:
        return first;
    case Facing::south:
        return first + 1;
    case Facing::north:
        return first + 2;
    case Facing::west:
        return first + 3;
    default:
        return noPicture;
    }
}

std::int32_t openCeilingOfMap(std::int32_t mapNumber) {
    // Only maps 1, 2 and 4 have an open ceiling; any other map gives 0, which the caller turns
    // into none.
    switch (mapNumber) {
    case 1:
        return stoneCeilingTexture;
    case 2:
        return caveCeilingTexture;
    case 4:
        return frostStoneTexture;
    default:
        return 0;
    }
}

// A floor or ceiling of 0 is none, and so is a number past the texture list.
std::int32_t flatTextureOrNone(std::int32_t texture) {
    return texture > 0 && texture < wallTextureCount ? texture : noPicture;
}

} // namespace

const TextureSetRecord& textureSetRecord(std::int32_t set) {
    // A negative or too-large set number gets the empty set rather than reading past zoneTable.
    if (set < 0 || set >= zoneTableSize) {
        return emptyTextureSet;
    }
    return zoneTable[set];
}

std::int32_t wallTextureForCode(std::int32_t code) {
    const TextureSetRecord& set = textureSetRecord(player.textureSet);
    // Example: in set 4, code 13 gives its wall 12, code 3 gives its door 13 and code 1 gives its
    // see-through 14.
    switch (code) {
    case 1:
    case 2:
        return set.seeThrough;
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        return set.door;
    case 5:
    case 6:
    case 13:
    case 14:
        return set.wall;
    default:
        // Any other code is used as a texture number itself; drawWallQuad drops it when it lies
        // past the texture list.
        return code;
    }
}

bool isSeeThroughWall(std::int32_t code) {
    // These are the codes that wallTextureForCode sends to a set's see-through entry.
    return code == 1 || code == 2;
}

std::int32_t shownWallHeight(std::int32_t height) {
    // Classic art shows every wall one storey high, whatever height the map gives.
    return displayMode == DisplayMode::classicArt ? 1 : height;
}

std::int32_t mazeBackgroundPicture() {
    std::int32_t picture = noPicture;
    // Later checks override earlier ones. Example: the Arena with set 3, whose entry is noPicture,
    // keeps 44, while with set 4 it shows 48.
    if (player.scenario == Scenario::arena) {
        picture = arenaStandsBackground;
    }
    if (player.textureSet >= 0 && player.textureSet < zoneTableSize &&
        zoneBackgroundPictures[player.textureSet] != noPicture) {
        picture = zoneBackgroundPictures[player.textureSet];
    }
    // The City's sky replaces the choice only outside every zone, and only for a known phase and
    // facing.
    if (player.scenario == Scenario::city && player.zone == noZone) {
        const std::int32_t sky = skyBackground(player.daylightPhase, player.facing);
        if (sky != noPicture) {
            picture = sky;
        }
    }
    return picture;
}

std::int32_t ceilingTextureForCell(std::int32_t cellCeiling) {
    if (player.zone == noZone) {
        // Outside every zone the map alone decides, whatever the cell says.
        return flatTextureOrNone(openCeilingOfMap(player.mapNumber));
    }
    // Inside a zone a cell's nonzero ceiling wins, and a negative one gives none instead of the
    // set's.
    if (cellCeiling != 0) {
        return flatTextureOrNone(cellCeiling);
    }
    return flatTextureOrNone(textureSetRecord(player.textureSet).ceiling);
}

std::int32_t floorTextureForCell(std::int32_t cellFloor) {
    // A cell's own positive floor wins in every scenario and art style.
    if (cellFloor > 0) {
        return flatTextureOrNone(cellFloor);
    }
    // The classic art's open City shows no floor but a cell's own.
    if (player.scenario == Scenario::city && displayMode == DisplayMode::classicArt &&
        player.zone == noZone) {
        return noPicture;
    }
    // An out-of-range set gives the empty set's floor 0, and so no floor.
    return flatTextureOrNone(textureSetRecord(player.textureSet).floor);
}

bool viewCellMapPosition(std::int32_t column, std::int32_t row, std::int32_t& mapX,
                         std::int32_t& mapY) {
    // The player's cell is (viewCentreColumn, viewNearestRow), and each facing turns the offsets
    // from it into map x and y. Example: one row ahead in the player's column is (x, y - 1) facing
    // north, (x + 1, y) east, (x, y + 1) south and (x - 1, y) west.
    const std::int32_t x = player.x;
    const std::int32_t y = player.y;
    switch (player.facing) {
    case Facing::west:
        mapX = x + row - viewNearestRow;
        mapY = y + viewCentreColumn - column;
        return true;
    case Facing::north:
        mapX = x + column - viewCentreColumn;
        mapY = y + row - viewNearestRow;
        return true;
    case Facing::east:
        mapX = x + viewNearestRow - row;
        mapY = y + column - viewCentreColumn;
        return true;
    case Facing::south:
        mapX = x + viewCentreColumn - column;
        mapY = y + viewNearestRow - row;
        return true;
    default:
        // Any other facing leaves mapX and mapY untouched and reports no position.
        return false;
    }
}

MazeFog mazeViewFog() {
    if (player.scenario == Scenario::dungeon) {
        // The Dungeon is fogged only in the new art styles; classic art turns the fog off.
        return displayMode == DisplayMode::newArt || displayMode == DisplayMode::newArtFullView
                   ? MazeFog::on
                   : MazeFog::off;
    }
    if (player.scenario == Scenario::city) {
        return MazeFog::off;
    }
    // Other scenarios leave the fog as it stands.
    return MazeFog::unchanged;
}
